#include "system/process_name.h"

#include <gtest/gtest.h>

#include "system/file_name_encoding.h"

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
                      NameCase{"", "", true}, NameCase{"", "a", false}, NameCase{"notepad", "notepad.exe", false},
                      NameCase{"/usr/bin/notepad", "notepad", false},
                      // Only A to Z fold: [ \ ] ^ _ @ are not the lower-case neighbours { | } ~ DEL `.
                      NameCase{"[@]", "{`}", false}, NameCase{"A_B", "a_b", true},
                      // Second byte of a double-byte character in the A-Z range: not folded.
                      NameCase{"\x81\x41.exe", "\x81\x61.exe", false}, NameCase{"\x81\x41X", "\x81\x41x", true},
                      // A lead byte at the very end stays as it is.
                      NameCase{"AB\x81", "ab\x81", true}, NameCase{"AB\x81", "ab\x82", false},
                      // GBK "闹钟" (C4 D6 D6 D3) next to ASCII.
                      NameCase{"\xC4\xD6\xD6\xD3.BIN", "\xC4\xD6\xD6\xD3.bin", true}));

TEST(AsciiLowered, SkipsDoubleByteCharactersWhole) {
  EXPECT_EQ(AsciiLowered("ABC\x81\x41\x81\x5A" "DEF"), "abc\x81\x41\x81\x5A" "def");
  EXPECT_EQ(AsciiLowered("\xFF"), "\xFF");
}

struct EncodingCase {
  std::string utf8;
  std::string gbk;
};

TEST(FileNameEncoding, ConvertsBetweenUtf8AndGbkMarkingWhatCannotBe) {
  // Both ways.
  for (const EncodingCase& both : {EncodingCase{"plain-name", "plain-name"}, EncodingCase{"闹钟.sh", "\xC4\xD6\xD6\xD3.sh"},
                                   EncodingCase{"丄", "\x81\x41"}}) {
    EXPECT_EQ(GbkFromFileName(both.utf8), both.gbk);
    EXPECT_EQ(FileNameFromGbk(both.gbk), both.utf8);
  }
  // A character GBK lacks, a byte that is no UTF-8, a cut-off character.
  EXPECT_EQ(GbkFromFileName("x😀y"), "x?y");
  EXPECT_EQ(GbkFromFileName("a\xFF" "b"), "a?b");
  EXPECT_EQ(GbkFromFileName("a\xE9\x97"), "a?");
  // A lead byte with no valid second byte, and one at the end.
  EXPECT_EQ(FileNameFromGbk("a\x81\" b"), "a?\" b");
  EXPECT_EQ(FileNameFromGbk("ab\x81"), "ab?");
}

}  // namespace
