// Windows: the UTF-16 of Windows' own W functions, from and to the UTF-8 in which the program
// names files and processes and the GBK of its own texts. The one place the program converts to
// and from UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing for bytes that are no UTF-8: such a text names no file.
std::optional<std::wstring> WideFromUtf8(std::string_view utf8);
// For texts only shown: bytes that are no UTF-8 become U+FFFD.
std::wstring WideFromUtf8Replacing(std::string_view utf8);
// For texts only shown: bytes that are no GBK become U+FFFD.
std::wstring WideFromGbkReplacing(std::string_view gbk);

// A lone surrogate becomes U+FFFD, which matches no name typed in a box.
std::string Utf8FromWide(std::wstring_view wide);
