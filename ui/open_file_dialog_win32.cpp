#include "ui/open_file_dialog.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "ui/widgets_win32.h"
#include "ui/windows_text_win32.h"

namespace {

// Room for the longest path Windows takes.
constexpr DWORD kPathRoom = 32768;

std::wstring HomeFolder() {
  wchar_t* folder = nullptr;
  std::wstring home;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder))) home = folder;
  CoTaskMemFree(folder);
  return home;
}

}  // namespace

void OpenFileDialog::ShowOpen() {
  // The file-name field starts with the last file confirmed, which shows its folder.
  std::vector<wchar_t> path(kPathRoom, L'\0');
  const std::wstring last = WideFromUtf8Replacing(fileName_);
  if (last.size() < path.size()) last.copy(path.data(), last.size());
  const std::wstring home = HomeFolder();
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_->hwnd;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = kPathRoom;
  dialog.lpstrInitialDir = last.empty() && !home.empty() ? home.c_str() : nullptr;
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // The dialog's own loop dispatches the thread's timer ticks.
  if (GetOpenFileNameW(&dialog)) fileName_ = Utf8FromWide(path.data());
}
