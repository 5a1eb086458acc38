#pragma once
// The unit characters that follow year, month, day, hour, minute and second in the text forms.
#include <array>
#include <string_view>

#include "texts/system_texts.h"

inline constexpr std::array<std::string_view, 6> DateTimeUnits = {texts::年, texts::月, texts::日,
                                                                  texts::时, texts::分, texts::秒};
