#pragma once
// The date-time value: whole days since 1899-12-30 plus the time of day as a fraction of a day
// (subtracted for days before 1899-12-30), in whole seconds, proleptic Gregorian calendar.
#include <cstdint>
#include <optional>

using DateTime = double;

inline constexpr DateTime MinDateTime = -657434.0;  // 0100-01-01 00:00:00
inline constexpr DateTime MaxDateTime = 2958465.0;  // 9999-12-31 00:00:00

struct DateTimeFields {
  int32_t year, month, day, hour, minute, second;
  bool operator==(const DateTimeFields&) const = default;
};

// Fails (no value) for fields that name no moment: year above 9999, month, day, hour, minute or
// second out of its range. Equal fields always give bit-identical values.
std::optional<DateTime> EncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour,
                                       uint16_t minute, uint16_t second);
// Fails outside [MinDateTime, MaxDateTime] (and for NaN); rounds to the nearest second.
std::optional<DateTimeFields> DecodeDateTime(DateTime value);
// The value limited to [MinDateTime, MaxDateTime]; NaN becomes MinDateTime.
DateTime ClampDateTime(DateTime value);

// One field of the clamped value; never fails.
int32_t YearOf(DateTime value);
int32_t MonthOf(DateTime value);
int32_t DayOf(DateTime value);
int32_t HourOf(DateTime value);
int32_t MinuteOf(DateTime value);
int32_t SecondOf(DateTime value);
