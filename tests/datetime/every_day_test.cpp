// Every day of the range, at four times of day: the value has the right day number and time of
// day, decodes to its fields, and its display text reads back to it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "datetime/date_time.h"
#include "datetime/date_time_text.h"
#include "tests/datetime/print_fields.h"

namespace {

using namespace std::chrono;

constexpr sys_days DayZero = year{1899} / 12 / 30;
constexpr sys_days FirstDay = year{100} / 1 / 1;
constexpr sys_days LastDay = year{9999} / 12 / 31;
constexpr int TimesOfDay[][3] = {{0, 0, 0}, {0, 0, 1}, {12, 34, 56}, {23, 59, 59}};

// Calls check with the fields, day number and seconds of the day of each moment, counting the
// days with the standard library's calendar.
void ForEachMoment(
    const std::function<void(const DateTimeFields&, int32_t dayNumber, int32_t seconds)>& check) {
  for (sys_days d = FirstDay; d <= LastDay; d += days{1}) {
    const year_month_day date{d};
    const auto dayNumber = static_cast<int32_t>((d - DayZero).count());
    for (const auto& [hour, minute, second] : TimesOfDay) {
      const DateTimeFields fields = {static_cast<int32_t>(date.year()),
                                     static_cast<int32_t>(unsigned{date.month()}),
                                     static_cast<int32_t>(unsigned{date.day()}),
                                     hour,
                                     minute,
                                     second};
      check(fields, dayNumber, (hour * 60 + minute) * 60 + second);
    }
  }
}

DateTime Encoded(const DateTimeFields& f) {
  const auto value = EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
  EXPECT_TRUE(value) << testing::PrintToString(f);
  return value.value_or(0.0);
}

bool InRange(DateTime value) { return value >= MinDateTime && value <= MaxDateTime; }

TEST(EveryDay, EncodesToItsDayNumberAndDecodesToItsFields) {
  int failures = 0;
  ForEachMoment([&](const DateTimeFields& fields, int32_t dayNumber, int32_t seconds) {
    if (failures > 10) return;
    const DateTime value = Encoded(fields);
    const double timeOfDay = std::fabs(value - dayNumber) * 86400.0;
    const bool encodedRight =
        std::trunc(value) == dayNumber && std::fabs(timeOfDay - seconds) < 1e-3;
    const bool decodedRight = !InRange(value) || DecodeDateTime(value) == fields;
    if (!encodedRight || !decodedRight) {
      ++failures;
      ADD_FAILURE() << testing::PrintToString(fields) << " encodes as " << value
                    << (encodedRight ? "" : " (wrong day or time)")
                    << (decodedRight ? "" : " and decodes differently");
    }
  });
  EXPECT_EQ(failures, 0);
}

TEST(EveryDay, DisplayTextReadsBackToTheValue) {
  int failures = 0;
  ForEachMoment([&](const DateTimeFields& fields, int32_t, int32_t) {
    const DateTime value = Encoded(fields);
    if (failures > 10 || !InRange(value)) return;
    const std::string text = DateTimeToText(value);
    if (TextToDateTime(text) != value) {
      ++failures;
      ADD_FAILURE() << testing::PrintToString(fields) << " reads back as " << TextToDateTime(text);
    }
  });
  EXPECT_EQ(failures, 0);
}

}  // namespace
