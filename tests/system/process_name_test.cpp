#include "system/process_name.h"

#include <gtest/gtest.h>

#include "tests/case_names.h"

namespace {

struct NameCase {
  const char* name;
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
    ::testing::Values(NameCase{"UpperAndLowerCase", "NOTEPAD.EXE", "notepad.exe", true},
                      NameCase{"MixedCase", "Notepad.Exe", "nOTEPAD.eXE", true},
                      NameCase{"BothEmpty", "", "", false},
                      NameCase{"OneEmpty", "", "a", false},
                      NameCase{"WithoutTheExtension", "notepad", "notepad.exe", false},
                      NameCase{"FullPath", "/usr/bin/notepad", "notepad", false},
                      // Only A to Z fold: [ \ ] ^ _ @ are not the lower-case neighbours { | } ~ DEL `.
                      NameCase{"NeighboursOfTheLetters", "[@]", "{`}", false},
                      NameCase{"Underscore", "A_B", "a_b", true},
                      // Letters beyond ASCII keep their case; other characters are compared whole.
                      NameCase{"ChineseWithAsciiExtension", "闹钟.BIN", "闹钟.bin", true},
                      NameCase{"LettersBeyondAscii", "Édit", "édit", false},
                      NameCase{"OtherSupplementaryCharacter", "a😀", "a𠀀", false},
                      NameCase{"SupplementaryCharacterKept", "a😀", "A😀", true},
                      // Bytes that are no UTF-8 equal no character, not even the stand-in U+FFFD.
                      NameCase{"InvalidByteAgainstTheStandIn", "a\xFF", "a\uFFFD", false},
                      NameCase{"InvalidByteAgainstAQuestionMark", "a\xFF", "a?", false},
                      // The stand-in itself, as a name picked from the list holds it, equals nothing.
                      NameCase{"StandInEqualsNothing", "a\uFFFD", "a\uFFFD", false}),
    kCaseName);

TEST(AsciiLowered, LowersOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLowered("ABC\xC3\x89" "DEF\xFF"), "abc\xC3\x89" "def\xFF");
}

}  // namespace
