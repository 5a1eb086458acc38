// Comparing a process's name as the system gives it with the name the user typed, both UTF-8:
// ASCII letters match either case; every other byte, and so every other character, must be the
// same, so a name whose bytes are no UTF-8 never equals one typed in a box. A name that holds U+FFFD,
// the stand-in for what could not be read, equals nothing, and so does an empty name: the system
// gives one for a process whose name it cannot tell (Windows, for a process still starting).
// Standard C++ only.
#pragma once

#include <string>
#include <string_view>

// A copy with A to Z lowered; every other byte stays as it is.
std::string AsciiLowered(std::string_view text);

bool ProcessNamesEqual(std::string_view a, std::string_view b);
