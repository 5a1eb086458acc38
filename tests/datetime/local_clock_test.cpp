// The local clock: whole seconds, the TZ rules, any year, and the replaceable source.
#include "datetime/local_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/datetime/environment.h"
#include "tests/datetime/print_fields.h"

namespace {

// Sets TZ for one test and puts the old value (or its absence) back afterwards.
class LocalClock : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = getenv("TZ")) savedTz_ = tz;
  }
  void TearDown() override {
    if (savedTz_) {
      PutEnvironment("TZ", savedTz_->c_str());
    } else {
      RemoveFromEnvironment("TZ");
    }
    tzset();
    SetLocalClockSource({});
  }
  static void SetTz(const char* tz) { PutEnvironment("TZ", tz); }

 private:
  std::optional<std::string> savedTz_;
};

DateTime Encoded(const DateTimeFields& f) {
  return EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).value();
}

TEST_F(LocalClock, ReadsTheZoneThatTzNames) {
  SetTz("UTC0");
  const DateTime utc = CurrentDateTime();
  SetTz("CST-8");
  const DateTime china = CurrentDateTime();
  SetTz("EST5");
  const DateTime newYork = CurrentDateTime();
  // Eight and five hours apart, give or take a second boundary passed between the readings.
  EXPECT_NEAR((china - utc) * 86400.0, 8 * 3600.0, 1.5);
  EXPECT_NEAR((utc - newYork) * 86400.0, 5 * 3600.0, 1.5);
}

// The real-time clock's whole seconds, read as the program reads it: time() may come from a
// coarser clock that has not yet passed a second boundary that clock_gettime has.
time_t RealTimeSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

TEST_F(LocalClock, ReadsWholeSecondsOfTheUtcClock) {
  SetTz("UTC0");
  const time_t before = RealTimeSeconds();
  const DateTime now = CurrentDateTime();
  const time_t after = RealTimeSeconds();
  // The value carries no milliseconds: it is exactly the encoding of its own fields.
  EXPECT_EQ(Encoded(DecodeDateTime(now).value()), now);
  const double seconds = (now - 25569.0) * 86400.0;  // 25569 is 1970-01-01
  EXPECT_GE(seconds, static_cast<double>(before) - 1e-3);
  EXPECT_LE(seconds, static_cast<double>(after) + 1e-3);
}

TEST_F(LocalClock, GivesTheRightFieldsInEveryYearOfTheRange) {
  const struct {
    const char* tz;
    int64_t secondsSince1970;
    DateTimeFields fields;
  } cases[] = {
      {"UTC0", 0, {1970, 1, 1, 0, 0, 0}},
      {"UTC0", 2147483647, {2038, 1, 19, 3, 14, 7}},
      {"UTC0", 2147483648, {2038, 1, 19, 3, 14, 8}},
      {"CST-8", 4107542400, {2100, 3, 1, 8, 0, 0}},
      {"UTC0", 253402300799, {9999, 12, 31, 23, 59, 59}},
      {"UTC0", -1, {1969, 12, 31, 23, 59, 59}},
      {"EST5", -59011459200, {99, 12, 31, 19, 0, 0}},
      {"UTC0", -59011459200, {100, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SetTz(c.tz);
    EXPECT_EQ(LocalFieldsAt(c.secondsSince1970), c.fields) << c.tz << " " << c.secondsSince1970;
  }
}

TEST_F(LocalClock, ReadsAReplacedSource) {
  DateTimeFields now = {2021, 3, 9, 0, 7, 5};
  SetLocalClockSource([&] { return now; });
  EXPECT_EQ(CurrentDateTime(), Encoded(now));
  now.second = 6;
  EXPECT_EQ(CurrentDateTime(), Encoded(now));
  SetLocalClockSource({});
  SetTz("UTC0");
  EXPECT_NEAR(CurrentDateTime(), 25569.0 + time(nullptr) / 86400.0, 2.0 / 86400.0);
}

TEST_F(LocalClock, ClampsReadingsOutsideTheRangeAndALeapSecond) {
  const struct {
    DateTimeFields reading;
    DateTime value;
  } cases[] = {
      {{99, 12, 31, 23, 59, 59}, MinDateTime},
      {{10000, 1, 1, 0, 0, 0}, MaxDateTime},
      {{2016, 12, 31, 23, 59, 60}, Encoded({2016, 12, 31, 23, 59, 59})},
  };
  for (const auto& c : cases) {
    SetLocalClockSource([&] { return c.reading; });
    EXPECT_EQ(CurrentDateTime(), c.value) << testing::PrintToString(c.reading);
  }
}

}  // namespace
