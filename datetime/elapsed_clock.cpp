/*
 * Holds the replaceable function behind each reading, built on first use, so it can be set during
 * start-up.
 */
#include "datetime/elapsed_clock.h"

#include <utility>

namespace {

ElapsedClockSource& ClockSource() {
  static ElapsedClockSource source = SystemElapsedTime;
  return source;
}

}  // namespace

ElapsedTime CurrentElapsedTime() { return ClockSource()(); }

void SetElapsedClockSource(ElapsedClockSource source) {
  ClockSource() = source ? std::move(source) : SystemElapsedTime;
}
