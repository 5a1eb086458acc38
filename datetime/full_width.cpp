#include <array>

#include "datetime/date_time_text.h"

namespace {

// The GBK row of the full-width forms: A3 A1 to A3 FE stand for 0x21 to 0x7E, the trail byte
// less 0x80 (A3 A4 is the full-width yen sign and A3 FE the full-width macron; they fold to
// '$' and '~' by the same rule).
constexpr unsigned char FullWidthRow = 0xA3;
constexpr unsigned char FullWidthFirst = 0xA1;
constexpr unsigned char FullWidthLast = 0xFE;
constexpr unsigned char FullWidthOffset = 0x80;

struct FoldedSymbol {
  unsigned char lead, trail;
  char folded;
};
// Other two-byte characters that stand for a one-byte one.
constexpr std::array<FoldedSymbol, 4> FoldedSymbols = {{
    {0xA1, 0xA1, ' '},  // ideographic space
    {0xA1, 0xAB, '~'},  // full-width tilde
    {0xA1, 0xEE, '*'},  // white star
    {0xA1, 0xEF, '*'},  // black star
}};

// Appends the two-byte character lead, trail: folded to one byte when it has a one-byte form.
void AppendFolded(std::string& text, unsigned char lead, unsigned char trail) {
  if (lead == FullWidthRow && trail >= FullWidthFirst && trail <= FullWidthLast) {
    text += static_cast<char>(trail - FullWidthOffset);
    return;
  }
  for (const FoldedSymbol& symbol : FoldedSymbols) {
    if (symbol.lead == lead && symbol.trail == trail) {
      text += symbol.folded;
      return;
    }
  }
  text += static_cast<char>(lead);
  text += static_cast<char>(trail);
}

}  // namespace

std::string FoldFullWidth(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      folded += text[i];
    } else if (i + 1 < text.size()) {
      AppendFolded(folded, byte, static_cast<unsigned char>(text[++i]));
    }  // else a lead byte with nothing after it: dropped
  }
  return folded;
}
