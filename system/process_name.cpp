#include "system/process_name.h"

#include <algorithm>

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// U+FFFD stands where a name held bytes that are no UTF-8: the list shows it for them, so a name
// picked from the list may hold it in place of something that could not be read.
bool HoldsUnreadable(std::string_view name) { return name.find("\uFFFD") != std::string_view::npos; }

}  // namespace

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), AsciiLower);
  return lowered;
}

bool ProcessNamesEqual(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty() || HoldsUnreadable(a) || HoldsUnreadable(b)) return false;
  return AsciiLowered(a) == AsciiLowered(b);
}
