// The elapsed clock on Linux: CLOCK_BOOTTIME, which unlike CLOCK_MONOTONIC goes on while the
// computer is suspended.
#include <time.h>

#include "datetime/elapsed_clock.h"

ElapsedTime SystemElapsedTime() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::duration_cast<ElapsedTime>(std::chrono::seconds(now.tv_sec) +
                                                 std::chrono::nanoseconds(now.tv_nsec));
}
