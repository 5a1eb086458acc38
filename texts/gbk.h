// The program's one conversion between GBK (code page 936), in which its texts are kept and
// compared, and UTF-8, in which the widgets, the file system and the process table name things.
// Standard C++ over the C library's iconv; on Windows over the system's code page 936.
//
// One rule at its edges, the same both ways. A text cannot be converted when it holds a character
// the other side lacks, a byte that starts no character, or a cut character (a lead byte whose
// trail bytes are missing: GBK's double-byte or UTF-8's multi-byte character):
// - the strict forms give nothing for such a text, so it is never turned into another text;
// - the replacing forms, for texts that are only shown or read as a moment, put one stand-in
//   where each such character or byte was: U+FFFD going to UTF-8, "?" going to GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> GbkFromUtf8(std::string_view utf8);
std::optional<std::string> Utf8FromGbk(std::string_view gbk);

std::string GbkFromUtf8Replacing(std::string_view utf8);
std::string Utf8FromGbkReplacing(std::string_view gbk);
