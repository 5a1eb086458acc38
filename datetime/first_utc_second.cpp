// From a local moment back to the UTC second at which the local clock first reads it, through
// the zone rules that LocalFieldsAt follows.
#include <chrono>
#include <utility>

#include "datetime/local_clock.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Calendar fields as a count of seconds from 1970-01-01 00:00:00 of the same calendar.
int64_t SecondsOf(const DateTimeFields& fields) {
  using namespace std::chrono;
  const sys_days day{year{fields.year} / fields.month / fields.day};
  return day.time_since_epoch().count() * kSecondsPerDay + (fields.hour * 60 + fields.minute) * 60 +
         fields.second;
}

// What the local clock reads at the UTC second `utc`, in the same count.
int64_t LocalReadingAt(int64_t utc) { return SecondsOf(LocalFieldsAt(utc)); }

// The UTC second at which the clock reads `local` if the zone's offset there is the one it has at
// the UTC second `probe`.
int64_t UtcWithOffsetAt(int64_t local, int64_t probe) { return local - (LocalReadingAt(probe) - probe); }

}  // namespace

int64_t FirstUtcSecondReading(DateTime local) {
  const int64_t wanted = SecondsOf(*DecodeDateTime(ClampDateTime(local)));
  // A zone changes its offset at most once within a day of the moment: the offsets a day before
  // and a day after give every UTC second that can read it.
  int64_t earlier = UtcWithOffsetAt(wanted, wanted - kSecondsPerDay);
  int64_t later = UtcWithOffsetAt(wanted, wanted + kSecondsPerDay);
  if (earlier > later) std::swap(earlier, later);
  if (LocalReadingAt(earlier) == wanted) return earlier;
  if (LocalReadingAt(later) == wanted) return later;
  // Skipped: the clock reads before the moment at `earlier` and after it at `later`; the first
  // second between them that reads it or later is the change of time.
  while (earlier < later) {
    const int64_t middle = earlier + (later - earlier) / 2;
    if (LocalReadingAt(middle) >= wanted) {
      later = middle;
    } else {
      earlier = middle + 1;
    }
  }
  return earlier;
}
