// The display text of a value, the reading of a text as a value, and the full-width folding.
#include "datetime/date_time_text.h"

#include <gtest/gtest.h>

#include "tests/datetime/gbk.h"

namespace {

DateTime Moment(uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 0, uint16_t minute = 0,
                uint16_t second = 0) {
  return EncodeDateTime(year, month, day, hour, minute, second).value();
}

// A zero field is dropped only if no later one is non-zero: 9:00:07 keeps its 0分, while 9:00:00
// ends at 9时. On the first and last day of the range a time puts the value beyond the limit
// (9999-12-31 23:59:59 is 2958465.99999), so it is clamped and the date stands alone.
TEST(DateTimeToText, LeavesOutTheTimeFieldsThatAreZeroAtTheEnd) {
  const struct {
    DateTime value;
    const char* text;
  } cases[] = {
      {Moment(2011, 12, 21, 9, 5, 3), "2011年12月21日9时5分3秒"},
      {Moment(2011, 12, 21, 9, 5, 0), "2011年12月21日9时5分"},
      {Moment(2011, 12, 21, 9, 0, 0), "2011年12月21日9时"},
      {Moment(2011, 12, 21, 9, 0, 7), "2011年12月21日9时0分7秒"},
      {Moment(2011, 12, 21, 0, 5, 0), "2011年12月21日0时5分"},
      {Moment(2011, 12, 21, 0, 0, 1), "2011年12月21日0时0分1秒"},
      {Moment(2011, 12, 21, 0, 0, 0), "2011年12月21日"},
      {Moment(2012, 2, 29, 23, 59, 59), "2012年2月29日23时59分59秒"},
      {Moment(9999, 12, 31, 23, 59, 59), "9999年12月31日"},
      {Moment(100, 1, 1, 23, 59, 59), "100年1月1日"},
      {MinDateTime, "100年1月1日"},
      {2958465.5, "9999年12月31日"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeToText(c.value), Gbk(c.text)) << c.text;
}

// Without separators the digits split by width, four for the year and two for each later field;
// hence 月219时 reads as day 21, hour 9. An empty time field counts as zero, and what follows 秒 is
// ignored. The last case lies above MaxDateTime, which shows that the reading does not clamp.
TEST(TextToDateTime, ReadsTheSixFieldsWithUnitsOrSeparators) {
  const DateTime alarm = Moment(2011, 12, 21, 9, 5, 3);
  const DateTime day = Moment(2011, 12, 21);
  const struct {
    const char* text;
    DateTime value;
  } cases[] = {
      {"2011年12月21日9时5分3秒", alarm},
      {"2011年12月21日09时05分03秒", alarm},
      {"２０１１年１２月２１日９时５分３秒", alarm},
      {"２０１１／１２－２１　９：０５．０３", alarm},
      {"2011-12-21 9:05:03", alarm},
      {"2011.12.21.9.5.3", alarm},
      {"20111221090503", alarm},
      {"2011年12月21日9时5分3秒后", alarm},
      {"2011年12月21日9时5分3秒 abc", alarm},
      {"2011年12月219时5分3秒", alarm},
      {"2011/12/21", day},
      {"20111221", day},
      {"2011年12月21日", day},
      {"2011年12月21日时分秒", day},
      {"2011-12-21 ", day},
      {"2011年12月21日9时", Moment(2011, 12, 21, 9)},
      {"2011年12月21日9时5", Moment(2011, 12, 21, 9, 5)},
      {"2011年12月21日9时分3秒", Moment(2011, 12, 21, 9, 0, 3)},
      {"2011年12月21日9时5分3秒5分", alarm},
      {"999年1月1日", Moment(999, 1, 1)},
      {"2012年2月29日", Moment(2012, 2, 29)},
      {"2000年2月29日", Moment(2000, 2, 29)},
      {"100年1月1日", MinDateTime},
      {"0100年1月1日", MinDateTime},
      {"9999年12月31日23时59分59秒", 2958465.999988426},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToDateTime(Gbk(c.text)), c.value) << c.text;
  // A lone lead byte at the end does not spoil the reading; the text counts as ending after the 3.
  EXPECT_EQ(TextToDateTime(Gbk("2011年12月21日9时5分3") + "\xA3"), alarm);
}

// Failure has no mark of its own: the result equals that of a valid 100年1月1日. A space can stand in
// for a unit, as in "2011-12-21 ", but not follow one, so "21日 " fails.
TEST(TextToDateTime, GivesMinDateTimeForTextThatNamesNoMoment) {
  const char* const cases[] = {
      "",
      "年月日时分秒",
      "2011年12月21日002时5分3秒",
      "20111年12月21日",
      "2011年12月21日9时5分3 ",
      "2011年12月21日 9时",
      " 2011年12月21日",
      "+2011年12月21日",
      "2011年12月21日+9时",
      "99年1月1日",
      "2011年13月1日",
      "2011年0月1日",
      "2011年1月0日",
      "2011年12月",
      "2011年2月29日",
      "1900年2月29日",
      "2011年4月31日",
      "2011年12月21日24时0分0秒",
      "2011年12月21日9时60分0秒",
      "2011年12月21日9时5分60秒",
      "2011年12月21日-1时5分3秒",
      "2011年12月21日9时5分3分",
      "2011年12月21日 ",
  };
  for (const char* text : cases) EXPECT_EQ(TextToDateTime(Gbk(text)), MinDateTime) << text;
  EXPECT_EQ(TextToDateTime("\xA3"), MinDateTime);
  // This pair is not a full-width form that folds, so it stays behind the seconds and makes the
  // text unreadable, unlike the lone lead byte.
  EXPECT_EQ(TextToDateTime(Gbk("2011年12月21日9时5分3") + "\xA3\xA0"), MinDateTime);
  // Joined from pieces because a single literal would be cut off at the zero byte when converted
  // to std::string.
  EXPECT_EQ(TextToDateTime(std::string("2011") + '\0' + "12"), MinDateTime);
}

// A full-width form is the byte A3 followed by the ASCII code plus 0x80, so A3 B0 gives 0x30, "0".
// This holds for second bytes A1 to FE; A0, FF and 0x31 leave the pair as it was. A few pairs led
// by A1 fold too, such as A1 A1 to a space.
TEST(FoldFullWidth, FoldsFullWidthFormsAndDropsALoneLeadByteAtTheEnd) {
  const struct {
    std::string_view text, folded;
  } cases[] = {
      {"\xA3\xB0\xA3\xB9", "09"},
      {"\xA3\xAF\xA3\xAD\xA3\xBA\xA3\xAE", "/-:."},
      {"\xA3\xA1", "!"},
      {"\xA3\xA4", "$"},
      {"\xA3\xC1\xA3\xFA", "Az"},
      {"\xA3\xFD", "}"},
      {"\xA3\xFE", "~"},
      {"\xA1\xA1", " "},
      {"\xA1\xAB", "~"},
      {"\xA1\xEE\xA1\xEF", "**"},
      {"\xA3\xA0\xA3\xFF", "\xA3\xA0\xA3\xFF"},
      {"\xA1\xA2\xC4\xEA", "\xA1\xA2\xC4\xEA"},
      {"\xA3\x31", "\xA3\x31"},
      {"a1 -", "a1 -"},
      {"12\xA3", "12"},
      {"\xA3\xB1\xC4", "1"},
      {"\xA3\xB1\xA3\xA3", "1#"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldFullWidth(c.text), c.folded);
}

}  // namespace
