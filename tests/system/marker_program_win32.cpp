// The program the run-program tests start. It writes the command line it was given, in UTF-8, to
// "<itself>.marker"; then it waits (for at most 20 s) until the file named by RELEASE exists, and
// writes "<itself>.done" as it ends. So a test sees that it ran, how often, with what, and that its
// starter did not wait for it to end.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(length > 0 ? length - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
  return text;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int main() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring program = self;
  std::ofstream(std::filesystem::path(program + L".marker"), std::ios::app) << Utf8(GetCommandLineW()) << '\n';
  wchar_t release[MAX_PATH] = L"";
  GetEnvironmentVariableW(L"RELEASE", release, MAX_PATH);
  for (int waited = 0; waited < 400 && !Exists(release); ++waited) Sleep(50);
  std::ofstream(std::filesystem::path(program + L".done"));
  return 0;
}
