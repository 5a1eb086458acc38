#pragma once
// The boundary between the program's GBK byte strings and the widgets' Unicode text, through the
// program's one codec (texts/gbk.h) and its rule: what cannot be converted is replaced.
#include <QString>
#include <string>
#include <string_view>

// Bytes that start no GBK character, a cut character at the end included, become U+FFFD.
QString FromGbk(std::string_view gbk);
// Characters that GBK lacks become "?".
std::string ToGbk(const QString& text);
