#include "datetime/local_clock.h"

#include <algorithm>
#include <utility>

namespace {

LocalClockSource& ClockSource() {
  static LocalClockSource source = SystemLocalClock;
  return source;
}

// A reading before the year 100 gives MinDateTime and one after the year 9999 MaxDateTime, the
// values such moments have after clamping. A leap second (second 60) reads as the second before
// it. Fields that EncodeDateTime refuses, which the system clock never gives, read as MinDateTime.
DateTime EncodeReading(const DateTimeFields& now) {
  if (now.year < 100) return MinDateTime;
  if (now.year > 9999) return MaxDateTime;
  return EncodeDateTime(now.year, now.month, now.day, now.hour, now.minute,
                        std::min(now.second, 59))
      .value_or(MinDateTime);
}

}  // namespace

DateTime CurrentDateTime() { return EncodeReading(ClockSource()()); }

void SetLocalClockSource(LocalClockSource source) {
  ClockSource() = source ? std::move(source) : SystemLocalClock;
}
