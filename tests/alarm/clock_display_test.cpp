// The clock timer's tick: the time in 标签8, the alarm-moment text in 标签12.
#include "tests/alarm/alarm_fixture.h"

namespace {

struct MomentCase {
  std::vector<std::string> boxes;
  const char* moment;  // UTF-8
};

}  // namespace

TEST_F(AlarmTest, AlarmMomentTextJoinsTheBoxesAsTyped) {
  // The texts are joined unchecked: an empty box leaves just its unit, and letters, spaces and
  // leading zeros stay. Whether such a moment can ever match is left to the alarm check.
  const MomentCase cases[] = {
      {{"2011", "12", "21", "8", "30", "0"}, "2011年12月21日8时30分0秒"},
      {{"2011", "12", "21", "", "", ""}, "2011年12月21日时分秒"},
      {{"2O11", "12", "21", "8", "30", "0"}, "2O11年12月21日8时30分0秒"},
      {{"2011", "12", "21", "02", "30", "0"}, "2011年12月21日02时30分0秒"},
      {{"", "", "", "", "", ""}, "年月日时分秒"},
      {{" 12a", "\xA3\xB1", "x", "9", "5", "3"}, " 12a年１月x日9时5分3秒"},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.moment);
    SetAlarmBoxes(c.boxes);
    ShowClock(w());
    // The caption holds GBK bytes and the expected text UTF-8, so both become QString first; the
    // bytes A3 B1 from the day's neighbour, the month box, come out as １.
    EXPECT_EQ(FromGbk(w().标签12.Caption()), QString::fromUtf8(c.moment));
  }
}

TEST_F(AlarmTest, CurrentTimeShowsWithoutTrailingZeroParts) {
  const std::pair<DateTimeFields, const char*> cases[] = {
      {{2011, 12, 21, 8, 0, 0}, "2011年12月21日8时"},
      {{2011, 12, 21, 9, 5, 3}, "2011年12月21日9时5分3秒"},
  };
  // At 8:00:00 both the minutes and the seconds drop out and 8时 ends the text; at 9:05:03 nothing
  // is zero, so every part shows, without padding.
  for (const auto& [now, shown] : cases) {
    clock.Set(now);
    ShowClock(w());
    EXPECT_EQ(FromGbk(w().标签8.Caption()), QString::fromUtf8(shown));
  }
}

TEST_F(AlarmTest, BothLabelsShowZeroUntilTheFirstTick) {
  w().时钟1.SetPeriod(60000);  // a first tick no slow machine reaches in the wait below
  // qWait runs the event loop, so a tick falling due in this time would be delivered and change
  // the labels.
  QTest::qWait(300);
  EXPECT_EQ(w().标签8.Caption(), "0");
  EXPECT_EQ(w().标签12.Caption(), "0");
}
