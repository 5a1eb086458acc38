#pragma once
// A shorter grace for the alarm check, which only the tests of the whole program set, so that a
// moment passed while the program was stopped need not take minutes to show.
#include <optional>

#include "datetime/elapsed_clock.h"

// ZORVEK_TEST_ALARM_GRACE_MS: a whole number of milliseconds, above 0 and below the alarm's own
// grace. Unset or anything else: none, and the program keeps its own.
std::optional<ElapsedTime> TestAlarmGrace();
