// Random and mutated byte strings read as MinDateTime or as a moment whose text reads back.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "datetime/date_time_text.h"
#include "tests/datetime/reading_property.h"
#include "texts/system_texts.h"

namespace {

// Pieces that random texts are made of: what the reading looks for, and its near misses.
constexpr std::array<std::string_view, 20> Pieces = {
    "0",        "1", "2",       "5",       "9",       "/",       "-",       ":",       ".",
    " ",        "+", texts::年, texts::月, texts::日, texts::时, texts::分, texts::秒,
    "\xA3\xB1",  // full-width 1
    "\xA1\xA1",  // ideographic space
    "\xA3",      // a lead byte alone
};

class RandomTexts {
 public:
  std::string Pieced() {
    std::string text;
    for (size_t n = Below(16); n > 0; --n) {
      if (Below(8) == 0) {
        text += static_cast<char>(Below(256));
      } else {
        text += Pieces[Below(Pieces.size())];
      }
    }
    return text;
  }

  // The display text of a random moment, changed in one to three places.
  std::string Mutated() {
    const uint16_t year = static_cast<uint16_t>(100 + Below(9900));
    const uint16_t month = static_cast<uint16_t>(1 + Below(12));
    const uint16_t day = static_cast<uint16_t>(1 + Below(28));
    std::string text = DateTimeToText(
        EncodeDateTime(year, month, day, static_cast<uint16_t>(Below(24)),
                       static_cast<uint16_t>(Below(60)), static_cast<uint16_t>(Below(60)))
            .value());
    for (size_t n = 1 + Below(3); n > 0; --n) Mutate(text);
    return text;
  }

 private:
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  void Mutate(std::string& text) {
    const size_t at = Below(text.size() + 1);
    const std::string_view piece = Pieces[Below(Pieces.size())];
    switch (Below(4)) {
      case 0:
        text.insert(at, piece);
        break;
      case 1:
        text.erase(at, 1 + Below(2));
        break;
      case 2:
        if (at < text.size()) text[at] = static_cast<char>(Below(256));
        break;
      default:
        text.replace(at, 2, piece);
        break;
    }
  }

  std::mt19937_64 random_{20111221};
};

std::string Hex(std::string_view text) {
  std::string hex;
  for (unsigned char c : text) hex += "0123456789ABCDEF"[c >> 4], hex += "0123456789ABCDEF"[c & 15];
  return hex;
}

TEST(TextToDateTime, ReadsRandomAndMutatedTextsSoundly) {
  RandomTexts random;
  int readable = 0;
  int failures = 0;
  constexpr int Texts = 1'000'000;
  for (int i = 0; i < Texts && failures < 10; ++i) {
    for (const std::string& text : {random.Pieced(), random.Mutated()}) {
      const DateTime value = TextToDateTime(text);
      if (value != MinDateTime) ++readable;
      if (!IsSoundReading(value)) {
        ++failures;
        ADD_FAILURE() << "text " << Hex(text) << " reads as " << value;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // The texts must reach the reading of moments, not only its refusal.
  EXPECT_GT(readable, Texts / 50);
}

}  // namespace
