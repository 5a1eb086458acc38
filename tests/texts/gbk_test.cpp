// The one GBK codec: texts that convert, and the one rule for those that do not, both ways.
#include "texts/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct Both {
  std::string utf8, gbk;
};

TEST(Gbk, ConvertsBothWaysByteForByte) {
  std::string manyWide;
  std::string manyWideGbk;
  for (int i = 0; i < 300; ++i) {
    manyWide += "闹";
    manyWideGbk += "\xC4\xD6";
  }
  for (const Both& both : {Both{"plain-name", "plain-name"}, Both{"12 \0:\x7F"s, "12 \0:\x7F"s},
                           Both{"闹钟.sh", "\xC4\xD6\xD6\xD3.sh"}, Both{"丄", "\x81\x41"}, Both{"", ""},
                           Both{manyWide, manyWideGbk}}) {
    EXPECT_EQ(GbkFromUtf8(both.utf8), both.gbk);
    EXPECT_EQ(Utf8FromGbk(both.gbk), both.utf8);
    EXPECT_EQ(GbkFromUtf8Replacing(both.utf8), both.gbk);
    EXPECT_EQ(Utf8FromGbkReplacing(both.gbk), both.utf8);
  }
}

struct Unconvertible {
  const char* what;
  std::string text;
  std::string replaced;
};

// A character GBK lacks, a byte that starts no character, a cut character: the strict form gives
// nothing, so two such texts can never become one; the replacing form marks each place once.
TEST(Gbk, WhatUtf8CannotGiveGbkIsNothingOrMarked) {
  const Unconvertible cases[] = {
      {"a character GBK lacks", "a😀b", "a?b"},
      {"another one, which must not become the same text", "a𠀀b", "a?b"},
      {"two of them", "١٢", "??"},
      {"a private-use character, which GBK's user-defined area would take", "a\uE000b", "a?b"},
      {"a byte that starts no character", "a\xFF" "b", "a?b"},
      {"a lead byte without its continuation", "a\xE9" "b", "a?b"},
      {"a character cut at the end", "a\xE9\x97", "a?"},
  };
  for (const Unconvertible& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GbkFromUtf8(c.text), std::nullopt);
    EXPECT_EQ(GbkFromUtf8Replacing(c.text), c.replaced);
  }
}

TEST(Gbk, WhatGbkCannotGiveUtf8IsNothingOrMarked) {
  const Unconvertible cases[] = {
      {"a byte that starts no character", "a\xFF" "b", "a\uFFFD" "b"},
      {"a lead byte whose next byte cannot follow it", "a\x81\" b", "a\uFFFD\" b"},
      {"a character of the user-defined area", "a\xAA\xA1" "b", "a\uFFFD\uFFFD" "b"},
      {"a character cut at the end", "ab\x81", "ab\uFFFD"},
      {"a cut character after a whole one", "\xC4\xEA\xC4", "年\uFFFD"},
  };
  for (const Unconvertible& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8FromGbk(c.text), std::nullopt);
    EXPECT_EQ(Utf8FromGbkReplacing(c.text), c.replaced);
  }
}

}  // namespace
