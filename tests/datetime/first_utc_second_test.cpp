// From a local moment to the UTC second at which the local clock first reads it, under the zone of
// Central Europe (TZ=Europe/Berlin, which the test is started with; on Windows, Wine makes it
// Windows' own zone): ordinary moments, the hour skipped in spring and the hour repeated in autumn.
#include <gtest/gtest.h>

#include "datetime/local_clock.h"
#include "tests/datetime/print_fields.h"

namespace {

DateTime Local(const DateTimeFields& f) {
  return EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).value();
}

TEST(FirstUtcSecondReading, FindsTheFirstSecondTheClockReadsTheMomentOrPassesIt) {
  const struct {
    const char* what;
    DateTimeFields local;
    int64_t utc;
  } cases[] = {
      {"winter", {2027, 1, 15, 12, 0, 0}, 1800010800},
      {"summer", {2027, 7, 1, 12, 0, 0}, 1814436000},
      {"the last second before the skipped hour", {2027, 3, 28, 1, 59, 59}, 1806195599},
      {"inside the skipped hour: the change of time", {2027, 3, 28, 2, 30, 0}, 1806195600},
      {"the first second of the skipped hour: the change of time", {2027, 3, 28, 2, 0, 0}, 1806195600},
      {"the first second after the skipped hour", {2027, 3, 28, 3, 0, 0}, 1806195600},
      {"the repeated hour's first second, its first time", {2027, 10, 31, 2, 0, 0}, 1824940800},
      {"inside the repeated hour, its first time", {2027, 10, 31, 2, 30, 0}, 1824942600},
      {"the first second after the repeated hour", {2027, 10, 31, 3, 0, 0}, 1824948000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstUtcSecondReading(Local(c.local)), c.utc) << c.what;
  }
}

// Every quarter of an hour across both changes of a year: the clock reads at the second found what
// it reads at the quarter, and read no earlier than that quarter.
TEST(FirstUtcSecondReading, LeadsBackFromEveryReadingAcrossBothChanges) {
  for (const int64_t change : {int64_t{1806195600}, int64_t{1824948000}}) {
    for (int64_t utc = change - 2 * 86400; utc <= change + 2 * 86400; utc += 900) {
      const DateTimeFields reading = LocalFieldsAt(utc);
      const int64_t found = FirstUtcSecondReading(Local(reading));
      EXPECT_EQ(LocalFieldsAt(found), reading) << utc;
      EXPECT_LE(found, utc) << testing::PrintToString(reading);
      EXPECT_GE(found, utc - 3600) << testing::PrintToString(reading);
    }
  }
}

}  // namespace
