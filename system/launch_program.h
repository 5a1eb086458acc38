// Starting the program the user chose.
#pragma once

#include <string_view>

// Builds the command line from the path and the argument text, both exactly as the user typed
// them in UTF-8 (the file system's encoding), and has it run. The caller learns nothing: a
// program that is not found or cannot start simply does not start.
void LaunchProgram(std::string_view path, std::string_view arguments);
