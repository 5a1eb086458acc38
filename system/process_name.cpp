#include "system/process_name.h"

namespace {

bool StartsDoubleByteCharacter(char c) { return static_cast<unsigned char>(c) >= 0x80; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    if (StartsDoubleByteCharacter(lowered[i])) {
      ++i;
    } else {
      lowered[i] = AsciiLower(lowered[i]);
    }
  }
  return lowered;
}

bool ProcessNamesEqual(std::string_view a, std::string_view b) { return AsciiLowered(a) == AsciiLowered(b); }
