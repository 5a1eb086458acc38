#include "datetime/date_time.h"

#include <bit>
#include <chrono>
#include <cmath>

#include "datetime/calendar.h"

namespace {

// One second and half a second as fractions of a day: the doubles nearest to 1/86400 and
// 1/172800.
constexpr double OneSecond = 1.0 / 86400.0;
constexpr double HalfSecond = 1.0 / 172800.0;
constexpr double SecondsPerDay = 86400.0;
static_assert(std::bit_cast<uint64_t>(OneSecond) == 0x3EE845C8A0CE5129);
static_assert(std::bit_cast<uint64_t>(HalfSecond) == 0x3ED845C8A0CE5129);
static_assert(std::bit_cast<uint64_t>(MinDateTime) == 0xC124103400000000);
static_assert(std::bit_cast<uint64_t>(MaxDateTime) == 0x4146924080000000);

// 1899-12-30, day 0 of the value: its number in the day count that starts at 0000-01-01, and as
// a calendar day.
constexpr int32_t DayCountOfDayZero = 693959;
constexpr std::chrono::sys_days DayZero{std::chrono::year{1899} / 12 / 30};

bool NamesMoment(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                 uint16_t second) {
  return year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysOfMonth(year, month) &&
         hour <= 23 && minute <= 59 && second <= 59;
}

// Days from 0000-01-01 (day 0, a leap year) to the given date.
int32_t DayCount(int32_t year, int32_t month, int32_t day) {
  int32_t count =
      365 * year + year / 4 - year / 100 + year / 400 + DaysBeforeMonth[month - 1] + day;
  if (month <= 2 && IsLeapYear(year)) --count;
  return count;
}

DateTimeFields FieldsOf(std::chrono::year_month_day date, int32_t secondsOfDay) {
  return {static_cast<int32_t>(date.year()),
          static_cast<int32_t>(unsigned{date.month()}),
          static_cast<int32_t>(unsigned{date.day()}),
          secondsOfDay / 3600,
          secondsOfDay / 60 % 60,
          secondsOfDay % 60};
}

// The fields of the value clamped into the range; they always exist.
DateTimeFields ClampedFields(DateTime value) { return *DecodeDateTime(ClampDateTime(value)); }

}  // namespace

std::optional<DateTime> EncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour,
                                       uint16_t minute, uint16_t second) {
  if (!NamesMoment(year, month, day, hour, minute, second)) return std::nullopt;
  const int32_t dayNumber = DayCount(year, month, day) - DayCountOfDayZero;
  const int32_t secondsOfDay = (hour * 60 + minute) * 60 + second;
  const double timeOfDay = secondsOfDay * OneSecond;
  // Before day 0 the time of day is subtracted, so that the magnitude grows with it.
  return dayNumber >= 0 ? dayNumber + timeOfDay : dayNumber - timeOfDay;
}

std::optional<DateTimeFields> DecodeDateTime(DateTime value) {
  if (!(value >= MinDateTime && value <= MaxDateTime)) return std::nullopt;
  const double rounded = value > 0 ? value + HalfSecond : value - HalfSecond;
  const auto dayNumber = static_cast<int32_t>(std::trunc(rounded));
  const double magnitude = std::fabs(rounded);
  const auto secondsOfDay =
      static_cast<int32_t>(std::trunc((magnitude - std::floor(magnitude)) * SecondsPerDay));
  return FieldsOf(std::chrono::year_month_day{DayZero + std::chrono::days{dayNumber}},
                  secondsOfDay);
}

// A value that is no number at all (NaN) becomes MinDateTime, so that every clamped value decodes.
DateTime ClampDateTime(DateTime value) {
  if (value > MaxDateTime) return MaxDateTime;
  if (value >= MinDateTime) return value;
  return MinDateTime;
}

int32_t YearOf(DateTime value) { return ClampedFields(value).year; }
int32_t MonthOf(DateTime value) { return ClampedFields(value).month; }
int32_t DayOf(DateTime value) { return ClampedFields(value).day; }
int32_t HourOf(DateTime value) { return ClampedFields(value).hour; }
int32_t MinuteOf(DateTime value) { return ClampedFields(value).minute; }
int32_t SecondOf(DateTime value) { return ClampedFields(value).second; }
