// Windows: the program is handed to the shell's ShellExecuteExW as the file to open, the argument
// text as its parameters; a program starts with the command line "PROGRAM" ARGUMENTS, a document
// opens in the program registered for it. No error box is shown, no handle kept, nothing waited
// for but the hand-over itself.
#include <windows.h>

#include <optional>
#include <string>

#include "system/run_command_line.h"
#include "texts/wide_text_win32.h"

void RunCommandLine(std::string_view program, std::string_view arguments) {
  const std::optional<std::wstring> file = WideFromUtf8(program);
  const std::optional<std::wstring> parameters = WideFromUtf8(arguments);
  if (!file || !parameters || file->empty()) return;
  // ShellExecuteExW, not CreateProcessW: like the run box it starts a program and opens a document.
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  request.lpVerb = nullptr;
  request.lpFile = file->c_str();
  request.lpParameters = parameters->empty() ? nullptr : parameters->c_str();
  request.nShow = SW_SHOWNORMAL;
  ShellExecuteExW(&request);
}
