// The system's local clock on POSIX: the real-time clock in 64-bit seconds, turned into local
// calendar fields by the C library's zone rules, which follow TZ.
#include <time.h>

#include "datetime/local_clock.h"

DateTimeFields SystemLocalClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return LocalFieldsAt(now.tv_sec);
}

DateTimeFields LocalFieldsAt(int64_t secondsSince1970) {
  static_assert(sizeof(time_t) == sizeof(int64_t), "the clock needs 64-bit time");
  const time_t moment = secondsSince1970;
  // localtime_r is not bound to look at TZ again; tzset makes a changed TZ count.
  tzset();
  tm local{};
  // Fails only for a year beyond an int, far past any time the kernel's clock can hold.
  if (localtime_r(&moment, &local) == nullptr) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}
