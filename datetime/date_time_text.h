#pragma once
// Text forms of a date-time value. Texts are GBK byte strings.
#include <string>
#include <string_view>

#include "datetime/date_time.h"

// "2011年12月21日9时5分3秒", leaving out time parts that are zero at the end; clamps first.
std::string DateTimeToText(DateTime value);
// Reads year, month, day, hour, minute and second with their unit characters or separators;
// MinDateTime for any text that names no valid moment. Never fails otherwise.
DateTime TextToDateTime(std::string_view text);
// Folds full-width digits, signs and blanks to their one-byte forms; drops a lone lead byte at
// the end.
std::string FoldFullWidth(std::string_view text);
