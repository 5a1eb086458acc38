#include "system/launch_program.h"

#include "system/command_line.h"
#include "system/run_command_line.h"

void LaunchProgram(std::string_view path, std::string_view arguments) {
  RunCommandLine(BuildCommandLine(path, arguments));
}
