/*
 * Converts between byte strings and UTF-16 with two calls to the system's conversion functions:
 * the first measures the result, the second fills a string of that length. Both directions pass
 * the input length explicitly, so a view needs no terminating null and none is counted in the
 * result. Empty input returns early, because those functions treat a length of zero as an error.
 */
#include "texts/wide_text_win32.h"

#include <windows.h>

namespace {

constexpr UINT kGbk = 936;

// With MB_ERR_INVALID_CHARS nothing for bytes the code page does not read; without it, U+FFFD
// in their place.
std::optional<std::wstring> Widened(UINT codePage, DWORD flags, std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  // Zero means the call failed, as it does for invalid bytes under MB_ERR_INVALID_CHARS.
  if (length <= 0) return std::nullopt;
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::optional<std::wstring> WideFromUtf8(std::string_view utf8) {
  return Widened(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
}

std::wstring WideFromUtf8Replacing(std::string_view utf8) {
  return Widened(CP_UTF8, 0, utf8).value_or(std::wstring());
}

std::wstring WideFromGbkReplacing(std::string_view gbk) {
  return Widened(kGbk, 0, gbk).value_or(std::wstring());
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(length > 0 ? length : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}
