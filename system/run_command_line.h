// Runs a program with its argument text the way a desktop's "run" box does. The program starts
// on its own, never through a shell, and is not waited for; an existing file that is not a
// program opens in the desktop's default application. If nothing can be started, nothing happens.
#pragma once

#include <string_view>

// PROGRAM is one file name, taken as it stands (UTF-8, the file system's encoding): quotes and a
// trailing backslash are part of the name. A name with a slash names a file; a bare name is a
// program looked for on PATH. An executable file that is no binary and has no "#!" line runs
// under /bin/sh, as the shell runs it. ARGUMENTS is the argument text, split into words by the
// rules of SplitCommandLine.
void RunCommandLine(std::string_view program, std::string_view arguments);
