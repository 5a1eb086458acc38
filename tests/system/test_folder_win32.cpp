#include "tests/system/test_folder_win32.h"

#include <windows.h>

#include <string>

TestFolder::TestFolder()
    : path_(std::filesystem::temp_directory_path() / (L"alarm test " + std::to_wstring(GetCurrentProcessId()))) {
  // A folder left by an earlier test program that Windows gave the same process number.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TestProgramFolder() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  return std::filesystem::path(self).parent_path();
}
