/*
 * Passes GBK and UTF-8 text to Win32 in whichever form each call can show correctly. The functions
 * taking GBK ask AnsiIsGbk and either hand over the bytes unchanged or convert them to UTF-16;
 * message boxes and reading a window's text use the W functions on every system.
 */
#include "ui/windows_text_win32.h"

#include <shellapi.h>

namespace {

constexpr UINT kGbk = 936;

// The ANSI code page does not change while a process runs, so one query is enough.
bool AnsiIsGbk() {
  static const bool gbk = GetACP() == kGbk;
  return gbk;
}

}  // namespace

HWND CreateWindowWithGbkText(DWORD exStyle, const char* className, std::string_view gbk, DWORD style,
                             const Rect& rect, HWND parent, int id, void* createParam) {
  // For a child window this argument carries the control's identifier; 0 gives a top-level window
  // no menu of its own.
  HMENU menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (AnsiIsGbk()) {
    return CreateWindowExA(exStyle, className, std::string(gbk).c_str(), style, rect.x, rect.y, rect.width,
                           rect.height, parent, menu, instance, createParam);
  }
  return CreateWindowExW(exStyle, WideFromUtf8Replacing(className).c_str(), WideFromGbkReplacing(gbk).c_str(), style, rect.x,
                         rect.y, rect.width, rect.height, parent, menu, instance, createParam);
}

void SetGbkWindowText(HWND window, std::string_view gbk) {
  if (AnsiIsGbk()) SetWindowTextA(window, std::string(gbk).c_str());
  else SetWindowTextW(window, WideFromGbkReplacing(gbk).c_str());
}

int ShowMessageBox(HWND owner, std::string_view utf8Text, std::string_view gbkCaption, UINT type) {
  return MessageBoxW(owner, WideFromUtf8Replacing(utf8Text).c_str(), WideFromGbkReplacing(gbkCaption).c_str(), type);
}

// ShellExecute reports success with a value above 32.
INT_PTR OpenWithGbkParameters(const char* file, std::string_view gbkParameters) {
  if (AnsiIsGbk()) {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", file, std::string(gbkParameters).c_str(), "", SW_SHOWNORMAL));
  }
  return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", WideFromUtf8Replacing(file).c_str(),
                                                 WideFromGbkReplacing(gbkParameters).c_str(), L"", SW_SHOWNORMAL));
}

std::string WindowTextUtf8(HWND window) {
  // The extra character is room for the terminator. The second resize drops it and keeps only what
  // was copied, so an empty window text gives an empty string.
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return Utf8FromWide(text);
}

std::string WithoutMnemonics(std::string_view gbk) {
  std::string shown;
  for (char c : gbk) {
    // "A&B" becomes "A&&B".
    if (c == '&') shown += '&';
    shown += c;
  }
  return shown;
}
