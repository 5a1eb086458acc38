#pragma once
// The proleptic Gregorian calendar, used for every year, also before 1582.
#include <array>
#include <cstdint>

// Days of months 1 to 12 in a common year.
inline constexpr std::array<int32_t, 12> DaysInMonth = {31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
// Days of a common year before month m, at index m - 1; index 12 is the whole year.
inline constexpr std::array<int32_t, 13> DaysBeforeMonth = {0,   31,  59,  90,  120, 151, 181,
                                                            212, 243, 273, 304, 334, 365};

constexpr bool IsLeapYear(int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of month 1 to 12 of the given year: February of a leap year has 29.
constexpr int32_t DaysOfMonth(int32_t year, int32_t month) {
  return DaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}
