// Every day of the range, at four times of day: the value has the right day number and time of
// day, decodes to its fields, and its display text reads back to it. The range is checked in
// spans of years that run as tests of their own.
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
constexpr int TimesOfDay[][3] = {{0, 0, 0}, {0, 0, 1}, {12, 34, 56}, {23, 59, 59}};

struct Years {
  int first, last;
};
void PrintTo(const Years& years, std::ostream* os) { *os << years.first << "-" << years.last; }
constexpr Years Spans[] = {{100, 999},   {1000, 1999}, {2000, 2999}, {3000, 3999}, {4000, 4999},
                           {5000, 5999}, {6000, 6999}, {7000, 7999}, {8000, 8999}, {9000, 9999}};

// Calls check with the fields, day number and seconds of the day of each moment in the years,
// counting the days with the standard library's calendar.
void ForEachMoment(
    Years years,
    const std::function<void(const DateTimeFields&, int32_t dayNumber, int32_t seconds)>& check) {
  const sys_days lastDay = year{years.last} / 12 / 31;
  for (sys_days d = year{years.first} / 1 / 1; d <= lastDay; d += days{1}) {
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

class EveryDay : public testing::TestWithParam<Years> {};

TEST_P(EveryDay, EncodesToItsDayNumberAndDecodesToItsFields) {
  int failures = 0;
  ForEachMoment(GetParam(), [&](const DateTimeFields& fields, int32_t dayNumber, int32_t seconds) {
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

TEST_P(EveryDay, DisplayTextReadsBackToTheValue) {
  int failures = 0;
  ForEachMoment(GetParam(), [&](const DateTimeFields& fields, int32_t, int32_t) {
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

INSTANTIATE_TEST_SUITE_P(Years, EveryDay, testing::ValuesIn(Spans),
                         [](const testing::TestParamInfo<Years>& span) {
                           return std::to_string(span.param.first) + "to" +
                                  std::to_string(span.param.last);
                         });

}  // namespace
