// Starting the program the user chose.
#pragma once

#include <string_view>

// Runs the program at the path with the argument text, both exactly as the user typed them in
// UTF-8 (the file system's encoding): the path is one file name, the argument text is split into
// the program's arguments. The caller learns nothing: a program that is not found or cannot start
// simply does not start.
void LaunchProgram(std::string_view path, std::string_view arguments);
