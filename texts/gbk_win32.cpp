// The GBK codec on Windows: Windows' own tables of code page 936, one character at a time, under
// the same rule at its edges as the C library's (texts/gbk.h). The user-defined areas of code
// page 936, which Windows maps to private-use characters, hold no character of GBK.
#include <windows.h>

#include <algorithm>

#include "texts/gbk.h"

namespace {

constexpr UINT kGbk = 936;

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes a character at the front of a text takes: a UTF-8 lead byte with the continuation
// bytes after it; a GBK lead byte with its trail byte, or one byte.
std::size_t Utf8CharacterLength(std::string_view rest) {
  std::size_t length = 1;
  while (length < rest.size() && IsUtf8Continuation(rest[length])) ++length;
  return length;
}

std::size_t GbkCharacterLength(std::string_view rest) {
  return IsDBCSLeadByteEx(kGbk, static_cast<BYTE>(rest.front())) ? 2 : 1;
}

struct Direction {
  UINT from;
  UINT to;
  std::size_t (*characterLength)(std::string_view rest);
  // A character GBK lacks goes as a whole; a byte that starts no GBK character goes alone, and
  // the byte after it is read afresh.
  bool unconvertibleGoesWhole;
  std::string_view standIn;
};

constexpr Direction kToGbk{CP_UTF8, kGbk, Utf8CharacterLength, true, "?"};
constexpr Direction kToUtf8{kGbk, CP_UTF8, GbkCharacterLength, false, "\uFFFD"};

std::optional<std::wstring> Decoded(std::string_view bytes, UINT codePage) {
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  return wide;
}

// Windows puts a default character where the code page has none, and with code page 936 tells
// that it did.
std::optional<std::string> Encoded(std::wstring_view wide, UINT codePage) {
  const int size = static_cast<int>(wide.size());
  const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const tellsDefault = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, tellsDefault);
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

bool IsPrivateUse(std::wstring_view wide) {
  return std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return c >= 0xE000 && c <= 0xF8FF; });
}

// One character in the other code page, or nothing when it has no such character; only a
// character that converts back to the very same bytes counts.
std::optional<std::string> ConvertedCharacter(std::string_view character, const Direction& direction) {
  const std::optional<std::wstring> wide = Decoded(character, direction.from);
  if (!wide || IsPrivateUse(*wide)) return std::nullopt;
  std::optional<std::string> converted = Encoded(*wide, direction.to);
  if (!converted || Decoded(*converted, direction.to) != wide || Encoded(*wide, direction.from) != character) {
    return std::nullopt;
  }
  return converted;
}

// Nothing when the text cannot be converted and `replace` is false.
std::optional<std::string> Convert(std::string_view input, const Direction& direction, bool replace) {
  std::string output;
  while (!input.empty()) {
    if (IsAscii(input.front())) {
      output += input.front();
      input.remove_prefix(1);
      continue;
    }
    const std::size_t length = direction.characterLength(input);
    const bool cut = length > input.size();
    if (!cut) {
      if (std::optional<std::string> converted = ConvertedCharacter(input.substr(0, length), direction)) {
        output += *converted;
        input.remove_prefix(length);
        continue;
      }
    }
    if (!replace) return std::nullopt;
    output += direction.standIn;
    input.remove_prefix(cut ? input.size() : direction.unconvertibleGoesWhole ? length : 1);
  }
  return output;
}

}  // namespace

std::optional<std::string> GbkFromUtf8(std::string_view utf8) { return Convert(utf8, kToGbk, false); }

std::optional<std::string> Utf8FromGbk(std::string_view gbk) { return Convert(gbk, kToUtf8, false); }

std::string GbkFromUtf8Replacing(std::string_view utf8) { return *Convert(utf8, kToGbk, true); }

std::string Utf8FromGbkReplacing(std::string_view gbk) { return *Convert(gbk, kToUtf8, true); }
