// Prints, in UTF-8, the text of the message box on the screen whose caption is CAPTION, as
// Windows gives it to any program: the box is a dialog window of that caption, its text the static
// control every message box holds under the id 0xFFFF. Exits with 1 when no such box is shown.
//   message_box_text CAPTION
#include <windows.h>

#include <string>

namespace {

constexpr int kMessageBoxTextId = 0xFFFF;
constexpr wchar_t kDialogClass[] = L"#32770";

std::string Utf8(const std::wstring& wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string text(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                      nullptr);
  return text;
}

std::wstring DialogItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::wstring text(item ? GetWindowTextLengthW(item) + 1 : 0, L'\0');
  if (text.empty()) return text;
  text.resize(GetWindowTextW(item, text.data(), static_cast<int>(text.size())));
  return text;
}

void Print(const std::string& line) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count != 2) return 2;
  HWND box = FindWindowW(kDialogClass, arguments[1]);
  LocalFree(arguments);
  if (!box || !IsWindowVisible(box) || !GetDlgItem(box, kMessageBoxTextId)) return 1;
  Print(Utf8(DialogItemText(box, kMessageBoxTextId)) + "\n");
  return 0;
}
