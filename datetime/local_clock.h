#pragma once
// The local wall clock, read to the whole second; follows TZ.
#include <functional>

#include "datetime/date_time.h"

// The current local moment; the milliseconds are dropped, so two readings within one local
// second are bit-identical.
DateTime CurrentDateTime();

// Where CurrentDateTime gets the local calendar fields. Tests put a fake clock here; an empty
// source restores the system clock.
using LocalClockSource = std::function<DateTimeFields()>;
void SetLocalClockSource(LocalClockSource source);

// The system's local calendar fields now (64-bit time, any year), following TZ.
DateTimeFields SystemLocalClock();
