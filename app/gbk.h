#pragma once
// The boundary between the program's GBK byte strings and the widgets' Unicode text.
#include <QString>
#include <string>
#include <string_view>

// Bytes that are not GBK become U+FFFD; a lone lead byte at the end is dropped.
QString FromGbk(std::string_view gbk);
// Characters that GBK lacks become "?".
std::string ToGbk(const QString& text);
