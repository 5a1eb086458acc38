#include "ui/windows_text_win32.h"

#include <shellapi.h>

namespace {

constexpr UINT kGbk = 936;

bool AnsiIsGbk() {
  static const bool gbk = GetACP() == kGbk;
  return gbk;
}

std::wstring Widened(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  std::wstring wide(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

}  // namespace

std::wstring WideFromGbk(std::string_view gbk) { return Widened(kGbk, gbk); }

std::wstring WideFromUtf8(std::string_view utf8) { return Widened(CP_UTF8, utf8); }

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

HWND CreateWindowWithGbkText(DWORD exStyle, const char* className, std::string_view gbk, DWORD style,
                             const Rect& rect, HWND parent, int id, void* createParam) {
  HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (AnsiIsGbk()) {
    return CreateWindowExA(exStyle, className, std::string(gbk).c_str(), style, rect.x, rect.y, rect.width,
                           rect.height, parent, menu, instance, createParam);
  }
  return CreateWindowExW(exStyle, WideFromUtf8(className).c_str(), WideFromGbk(gbk).c_str(), style, rect.x,
                         rect.y, rect.width, rect.height, parent, menu, instance, createParam);
}

void SetGbkWindowText(HWND window, std::string_view gbk) {
  if (AnsiIsGbk()) SetWindowTextA(window, std::string(gbk).c_str());
  else SetWindowTextW(window, WideFromGbk(gbk).c_str());
}

int ShowMessageBox(HWND owner, std::string_view utf8Text, std::string_view gbkCaption, UINT type) {
  return MessageBoxW(owner, WideFromUtf8(utf8Text).c_str(), WideFromGbk(gbkCaption).c_str(), type);
}

INT_PTR OpenWithGbkParameters(const char* file, std::string_view gbkParameters) {
  if (AnsiIsGbk()) {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", file, std::string(gbkParameters).c_str(), "", SW_SHOWNORMAL));
  }
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", WideFromUtf8(file).c_str(),
                                                 WideFromGbk(gbkParameters).c_str(), L"", SW_SHOWNORMAL));
}

std::string WindowTextUtf8(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return Utf8FromWide(text);
}

std::string WithoutMnemonics(std::string_view gbk) {
  std::string shown;
  for (char c : gbk) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return shown;
}
