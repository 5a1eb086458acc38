// Runs a program with its argument text the way a desktop's "run" box does. The program starts
// on its own, never through a shell, and is not waited for; an existing file that is not a
// program opens in the desktop's default application. If nothing can be started, nothing happens.
#pragma once

#include <string_view>

// PROGRAM is one file name, taken as it stands (UTF-8); ARGUMENTS is the argument text, handed to
// the program as the platform hands a command line's arguments.
void RunCommandLine(std::string_view program, std::string_view arguments);
