// Runs a command line (UTF-8, the file system's encoding) the way a desktop's "run" box does: the first word is the program and
// the others its arguments. The program starts on its own, never through a shell, and is not
// waited for; an existing file that is not a program opens in the desktop's default application.
// If nothing can be started, nothing happens.
#pragma once

#include <string_view>

void RunCommandLine(std::string_view commandLine);
