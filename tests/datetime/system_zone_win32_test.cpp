// The local clock on Windows where TZ does not name a zone in the C runtime's form: Windows' own
// time zone with its daylight-saving rules. Runs with Windows' zone set to Central European Time
// (Wine takes it from the TZ of the Unix process it starts in, and hands that TZ on to the
// program, which cannot read it). Each test starts with TZ removed from the environment.
#include <gtest/gtest.h>
#include <windows.h>

#include "datetime/local_clock.h"
#include "tests/datetime/environment.h"
#include "tests/datetime/print_fields.h"

namespace {

class SystemZone : public testing::Test {
 protected:
  void SetUp() override { RemoveFromEnvironment("TZ"); }
};

TEST_F(SystemZone, GivesTheFieldsOfWindowsZoneWithItsDaylightSavingTime) {
  const struct {
    const char* what;
    int64_t secondsSince1970;
    DateTimeFields fields;
  } cases[] = {
      {"winter", 1609502400, {2021, 1, 1, 13, 0, 0}},
      {"summer", 1625140800, {2021, 7, 1, 14, 0, 0}},
      {"the last second before the clocks go forward", 1616893199, {2021, 3, 28, 1, 59, 59}},
      {"the first second after", 1616893200, {2021, 3, 28, 3, 0, 0}},
      {"before the years Windows' calendar holds: standard time", -12000000000, {1589, 9, 26, 3, 40, 0}},
      {"the last second of the year 9999", 253402300799, {10000, 1, 1, 0, 59, 59}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalFieldsAt(c.secondsSince1970), c.fields) << c.what;
  }
}

TEST_F(SystemZone, LeavesATzThatItCannotReadToWindowsZone) {
  for (const char* tz : {"Europe/Berlin", ":/etc/localtime", "8", "CST"}) {
    PutEnvironment("TZ", tz);
    EXPECT_EQ(LocalFieldsAt(1625140800), (DateTimeFields{2021, 7, 1, 14, 0, 0})) << tz;
  }
}

DateTimeFields FieldsOf(const SYSTEMTIME& t) {
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

TEST_F(SystemZone, ReadsTheTimeWindowsShows) {
  SYSTEMTIME before{};
  SYSTEMTIME after{};
  GetLocalTime(&before);
  const DateTimeFields now = SystemLocalClock();
  GetLocalTime(&after);
  // Equal to one of the two readings around it, whichever second it fell in.
  EXPECT_TRUE(now == FieldsOf(before) || now == FieldsOf(after))
      << testing::PrintToString(now) << " between " << testing::PrintToString(FieldsOf(before))
      << " and " << testing::PrintToString(FieldsOf(after));
}

}  // namespace
