/*
 * Checks how a path and its arguments are joined into one command line, and how a line is split
 * back into words. The building tests compare whole strings, and a table of named cases covers the
 * splitting. The last test runs one into the other, so a change to the quoting on either side
 * shows there.
 */
#include "system/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/case_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(BuildCommandLine, QuotesThePathAndAppendsABlankAndTheArguments) {
  EXPECT_EQ(BuildCommandLine("C:\\Tools\\app.exe", ""), "\"C:\\Tools\\app.exe\" ");
  // 16 characters of path, two quotes and the blank, which is there even without arguments.
  EXPECT_EQ(BuildCommandLine("C:\\Tools\\app.exe", "").size(), 19u);
  EXPECT_EQ(BuildCommandLine("", ""), "\"\" ");
  EXPECT_EQ(BuildCommandLine("/opt/my app/run", "-x 1"), "\"/opt/my app/run\" -x 1");
  // A path typed with its own quotes is quoted again, not corrected.
  EXPECT_EQ(BuildCommandLine("\"/bin/x\"", ""), "\"\"/bin/x\"\" ");
}

struct SplitCase {
  const char* name;
  const char* line;
  std::vector<std::string> words;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesTheWords) {
  EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

// In double quotes a backslash escapes a quote or another backslash and otherwise stays, so both
// x\\y and x\y give x\y. A doubled quote opens and closes at once, which leaves the blank in
// /tmp/a b free to split the words.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"BlanksAndTabsOnly", " \t ", {}},
                      SplitCase{"QuotedEmptyWord", "\"\" ", {""}},
                      SplitCase{"QuotedPathWithABlank", "\"/opt/my app/run\" ", {"/opt/my app/run"}},
                      SplitCase{"RunsOfBlanksAndTabs", "a  b\tc", {"a", "b", "c"}},
                      SplitCase{"QuotesAndEscapes", "\"/bin/x\" a 'b c' \"d \\\"e\\\"\" f\\ g", {"/bin/x", "a", "b c", "d \"e\"", "f g"}},
                      SplitCase{"BackslashesInQuotes", "'it''s' \"x\\\\y\" \"x\\y\"", {"its", "x\\y", "x\\y"}},
                      SplitCase{"QuotesInsideAWord", "a\"b c\"d", {"ab cd"}},
                      SplitCase{"DoubledQuotesQuoteNothing", "\"\"/tmp/a b\"\" ", {"/tmp/a", "b"}},
                      SplitCase{"DoubleQuoteLeftOpen", "\"open to the end", {"open to the end"}},
                      SplitCase{"SingleQuoteLeftOpen", "'single left open", {"single left open"}},
                      SplitCase{"TrailingBackslash", "ends with\\", {"ends", "with\\"}},
                      SplitCase{"EscapedQuoteLeavesTheQuoteOpen", "\"x\\\" ", {"x\" "}}),
    kCaseName);

TEST(SplitCommandLine, KeepsTheBuiltPathWhole) {
  EXPECT_THAT(SplitCommandLine(BuildCommandLine("/home/me/My Tools/run it", "--now 'a b'")),
              ElementsAre("/home/me/My Tools/run it", "--now", "a b"));
  // An empty path still yields one empty word because of its quotes, while blanks alone yield
  // none.
  EXPECT_THAT(SplitCommandLine(BuildCommandLine("", "")), ElementsAre(""));
  EXPECT_THAT(SplitCommandLine("   "), IsEmpty());
}

}  // namespace
