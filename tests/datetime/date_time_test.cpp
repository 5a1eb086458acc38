// The date-time value: encoding fields, decoding with rounding, clamping, single fields, and the
// decimal text of an integer.
#include "datetime/date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "datetime/integer_text.h"
#include "tests/datetime/print_fields.h"

namespace {

struct Moment {
  uint16_t year, month, day, hour, minute, second;
};

// For valid moments only: where encoding fails, value() has nothing to give.
DateTime Encoded(const Moment& m) {
  return EncodeDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second).value();
}

// The whole part counts days from 30 December 1899 and the fraction is the time of day, added away
// from zero. So 18:00 on 29 December 1899 is day -1 with 0.75, giving -1.75 and not -0.25. For
// 9:05:03 the fraction is 32703 / 86400 = 0.378506944.
TEST(EncodeDateTime, GivesTheValuesOfKnownMoments) {
  const struct {
    Moment moment;
    DateTime value;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 31, 0, 0, 0}, 1.0},
      {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{1899, 12, 29, 18, 0, 0}, -1.75},
      {{1900, 2, 28, 0, 0, 0}, 60.0},
      {{1900, 3, 1, 0, 0, 0}, 61.0},
      {{1970, 1, 1, 0, 0, 0}, 25569.0},
      {{2000, 2, 29, 0, 0, 0}, 36585.0},
      {{2011, 12, 21, 0, 0, 0}, 40898.0},
      {{2011, 12, 21, 9, 0, 0}, 40898.375},
      {{2011, 12, 21, 9, 5, 3}, 40898.37850694444},
      {{2012, 2, 29, 0, 0, 0}, 40968.0},
      {{100, 1, 1, 0, 0, 0}, MinDateTime},
      {{9999, 12, 31, 0, 0, 0}, MaxDateTime},
      {{100, 1, 1, 23, 59, 59}, -657434.9999884259},
      {{9999, 12, 31, 23, 59, 59}, 2958465.999988426},
  };
  for (const auto& c : cases) {
    const Moment& m = c.moment;
    EXPECT_EQ(Encoded(m), c.value) << m.year << "-" << m.month << "-" << m.day << " " << m.hour
                                   << ":" << m.minute << ":" << m.second;
  }
}

// Out-of-range fields must fail rather than carry over into the next month, day or minute. 1900
// has no 29 February, being divisible by 100 but not by 400.
TEST(EncodeDateTime, FailsForFieldsThatNameNoMoment) {
  const Moment cases[] = {
      {2011, 2, 29, 0, 0, 0},   {1900, 2, 29, 0, 0, 0},
      {2011, 4, 31, 0, 0, 0},   {2011, 0, 1, 0, 0, 0},
      {2011, 13, 1, 0, 0, 0},   {2011, 1, 0, 0, 0, 0},
      {2011, 1, 32, 0, 0, 0},   {2011, 12, 21, 24, 0, 0},
      {2011, 12, 21, 9, 60, 0}, {2011, 12, 21, 9, 5, 60},
      {10000, 1, 1, 0, 0, 0},   {65535, 65535, 65535, 65535, 65535, 65535},
  };
  for (const Moment& m : cases) {
    EXPECT_FALSE(EncodeDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second))
        << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":"
        << m.second;
  }
  // The counterpart: 2000 is divisible by 400 and 2012 by 4, so both have the day.
  EXPECT_TRUE(EncodeDateTime(2000, 2, 29, 0, 0, 0));
  EXPECT_TRUE(EncodeDateTime(2012, 2, 29, 0, 0, 0));
}

// 40898.99999999 lies about 0.0009 s before midnight, so rounding carries into the 22nd. Below
// zero a larger fraction still means a later time: taking 0.6 s off -1.25 gives 6:00:01, not
// 5:59:59.
TEST(DecodeDateTime, GivesTheFieldsRoundedToTheNearestSecond) {
  constexpr double OneSecond = 1.0 / 86400;
  const struct {
    DateTime value;
    DateTimeFields fields;
  } cases[] = {
      {40898.37850694444, {2011, 12, 21, 9, 5, 3}},
      {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-1.75, {1899, 12, 29, 18, 0, 0}},
      {0.0, {1899, 12, 30, 0, 0, 0}},
      {40898.99999999, {2011, 12, 22, 0, 0, 0}},
      {40898.5 + 0.4 * OneSecond, {2011, 12, 21, 12, 0, 0}},
      {40898.5 + 0.6 * OneSecond, {2011, 12, 21, 12, 0, 1}},
      {-1.25 - 0.4 * OneSecond, {1899, 12, 29, 6, 0, 0}},
      {-1.25 - 0.6 * OneSecond, {1899, 12, 29, 6, 0, 1}},
      {MinDateTime, {100, 1, 1, 0, 0, 0}},
      {MaxDateTime, {9999, 12, 31, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeDateTime(c.value), c.fields) << c.value;
}

// The limits are midnights: 2958465.5 is noon on 31 December 9999 and already past MaxDateTime.
// EncodeDateTime still gives such values for times on the last day, so not everything it encodes
// can be decoded.
TEST(DecodeDateTime, FailsOutsideTheRange) {
  for (DateTime value :
       {2958465.5, MaxDateTime + 1e-9, -657434.5, MinDateTime - 1e-9,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(DecodeDateTime(value)) << value;
  }
}

TEST(ClampDateTime, LimitsToTheRange) {
  for (DateTime inside : {MinDateTime, MaxDateTime, 0.0, -1.75, 40898.37850694444}) {
    EXPECT_EQ(ClampDateTime(inside), inside);
  }
  EXPECT_EQ(ClampDateTime(2958465.5), MaxDateTime);
  EXPECT_EQ(ClampDateTime(std::numeric_limits<double>::infinity()), MaxDateTime);
  EXPECT_EQ(ClampDateTime(-657434.5), MinDateTime);
  EXPECT_EQ(ClampDateTime(-std::numeric_limits<double>::infinity()), MinDateTime);
  // NaN compares false with everything, so ordinary limit checks would let it through; it has to
  // come out as MinDateTime.
  EXPECT_EQ(ClampDateTime(std::numeric_limits<double>::quiet_NaN()), MinDateTime);
}

// Unlike DecodeDateTime, these functions have no failure result: a value out of range is clamped
// first, so 2958465.5 reads as hour 0 of the last day, not 12.
TEST(FieldOf, TakesEachFieldOfTheClampedValue) {
  const struct {
    DateTime value;
    DateTimeFields fields;
  } cases[] = {
      {40898.37850694444, {2011, 12, 21, 9, 5, 3}},
      {2958465.5, {9999, 12, 31, 0, 0, 0}},
      {-657434.5, {100, 1, 1, 0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {100, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const DateTimeFields fields = {YearOf(c.value), MonthOf(c.value),  DayOf(c.value),
                                   HourOf(c.value), MinuteOf(c.value), SecondOf(c.value)};
    EXPECT_EQ(fields, c.fields) << c.value;
  }
}

TEST(IntegerToText, GivesPlainDecimalText) {
  const struct {
    int32_t number;
    const char* text;
  } cases[] = {
      {2011, "2011"},
      {9, "9"},
      {0, "0"},
      {-5, "-5"},
      {INT32_MIN, "-2147483648"},
      {INT32_MAX, "2147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerToText(c.number), c.text);
}

}  // namespace
