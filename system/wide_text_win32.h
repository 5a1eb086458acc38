// Windows: the UTF-8 in which the program names files and processes, and the UTF-16 of Windows'
// own W functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing for bytes that are no UTF-8: such a text names no file.
std::optional<std::wstring> WideFromUtf8(std::string_view utf8);

// A lone surrogate becomes U+FFFD, which matches no name typed in a box.
std::string Utf8FromWide(std::wstring_view wide);
