// Comparing process names as the user types them: ASCII letters match either case; a GBK
// double-byte character is compared byte for byte as a whole. Standard C++ only.
#pragma once

#include <string>
#include <string_view>

// A copy with A to Z lowered. A byte of 0x80 or above is taken with the byte after it as one
// double-byte character and both stay as they are.
std::string AsciiLowered(std::string_view text);

bool ProcessNamesEqual(std::string_view a, std::string_view b);
