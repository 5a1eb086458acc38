/*
 * Converts between UTF-8 and GBK through iconv, at most 256 output bytes a round. Convert loops
 * until the input is used up; where iconv stops at a character it cannot convert, "?" is written
 * and the skip rule for that direction says how much input to drop.
 */
#include "system/file_name_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How many bytes of an input that iconv could not convert make up the one character that becomes
// "?": a UTF-8 character takes its continuation bytes along; in GBK only the offending byte goes.
using SkipRule = std::size_t (*)(std::string_view rest);

std::size_t SkipUtf8Character(std::string_view rest) {
  // Starts at 1 so that Convert always moves on. F0 9F 98 80 gives 4, so one emoji becomes one
  // "?".
  std::size_t length = 1;
  while (length < rest.size() && IsUtf8Continuation(rest[length])) ++length;
  return length;
}

std::size_t SkipOneByte(std::string_view) { return 1; }

std::string Convert(std::string_view input, const char* to, const char* from, SkipRule skip) {
  if (IsAscii(input)) return std::string(input);
  const iconv_t converter = iconv_open(to, from);
  // With no converter, each byte becomes a "?", not each character.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(input.size(), '?');
  std::string output;
  char buffer[256];
  while (!input.empty()) {
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const bool stopped = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    // Saved at once, because append may allocate and change errno.
    const int error = errno;
    output.append(buffer, out);
    input.remove_prefix(input.size() - inLeft);
    // A full buffer is no failure: its content is kept, and the next round goes on from there.
    if (!stopped || error == E2BIG) continue;
    output += '?';
    // EILSEQ leaves the input at the offending character. Otherwise, as with a character cut off
    // at the end, the whole rest goes under the one "?".
    input.remove_prefix(error == EILSEQ ? skip(input) : input.size());
  }
  iconv_close(converter);
  return output;
}

}  // namespace

std::string GbkFromFileName(std::string_view utf8) { return Convert(utf8, "GBK", "UTF-8", SkipUtf8Character); }

std::string FileNameFromGbk(std::string_view gbk) { return Convert(gbk, "UTF-8", "GBK", SkipOneByte); }
