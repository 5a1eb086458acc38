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

// Writes the two-byte character lead, trail at out, folded to one byte when it has a one-byte
// form; returns where the next character goes.
char* WriteFolded(char* out, unsigned char lead, unsigned char trail) {
  if (lead == FullWidthRow && trail >= FullWidthFirst && trail <= FullWidthLast) {
    *out++ = static_cast<char>(trail - FullWidthOffset);
    return out;
  }
  for (const FoldedSymbol& symbol : FoldedSymbols) {
    if (symbol.lead == lead && symbol.trail == trail) {
      *out++ = symbol.folded;
      return out;
    }
  }
  *out++ = static_cast<char>(lead);
  *out++ = static_cast<char>(trail);
  return out;
}

}  // namespace

// Folding never lengthens a text, so the result is written into a buffer of the text's size.
std::string FoldFullWidth(std::string_view text) {
  std::string folded(text.size(), '\0');
  char* out = folded.data();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      *out++ = text[i];
    } else if (i + 1 < text.size()) {
      out = WriteFolded(out, byte, static_cast<unsigned char>(text[++i]));
    }  // else a lead byte with nothing after it: dropped
  }
  folded.resize(static_cast<size_t>(out - folded.data()));
  return folded;
}
