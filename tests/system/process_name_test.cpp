#include "system/process_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  std::string a;
  std::string b;
  bool equal;
};

class ProcessNamesEqualTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProcessNamesEqualTest, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(ProcessNamesEqual(GetParam().a, GetParam().b), GetParam().equal) << GetParam().a << " / " << GetParam().b;
  EXPECT_EQ(ProcessNamesEqual(GetParam().b, GetParam().a), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessNamesEqualTest,
    ::testing::Values(NameCase{"NOTEPAD.EXE", "notepad.exe", true}, NameCase{"Notepad.Exe", "nOTEPAD.eXE", true},
                      NameCase{"", "", false}, NameCase{"", "a", false}, NameCase{"notepad", "notepad.exe", false},
                      NameCase{"/usr/bin/notepad", "notepad", false},
                      // Only A to Z fold: [ \ ] ^ _ @ are not the lower-case neighbours { | } ~ DEL `.
                      NameCase{"[@]", "{`}", false}, NameCase{"A_B", "a_b", true},
                      // Letters beyond ASCII keep their case; other characters are compared whole.
                      NameCase{"闹钟.BIN", "闹钟.bin", true}, NameCase{"Édit", "édit", false},
                      NameCase{"a😀", "a𠀀", false}, NameCase{"a😀", "A😀", true},
                      // Bytes that are no UTF-8 equal no character, not even the stand-in U+FFFD.
                      NameCase{"a\xFF", "a\uFFFD", false}, NameCase{"a\xFF", "a?", false},
                      // The stand-in itself, as a name picked from the list holds it, equals nothing.
                      NameCase{"a\uFFFD", "a\uFFFD", false}));

TEST(AsciiLowered, LowersOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLowered("ABC\xC3\x89" "DEF\xFF"), "abc\xC3\x89" "def\xFF");
}

}  // namespace
