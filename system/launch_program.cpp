/*
 * Passes both texts on unchanged and reports nothing back.
 */
#include "system/launch_program.h"

#include "system/run_command_line.h"

void LaunchProgram(std::string_view path, std::string_view arguments) {
  RunCommandLine(path, arguments);
}
