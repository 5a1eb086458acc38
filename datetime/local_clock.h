#pragma once
// The local wall clock, read to the whole second; follows TZ.
#include <cstdint>
#include <functional>

#include "datetime/date_time.h"

// The current local moment; the milliseconds are dropped, so two readings within one local
// second are bit-identical. A moment before the year 100 reads as MinDateTime, one after the
// year 9999 as MaxDateTime, and a leap second as the second before it.
DateTime CurrentDateTime();

// Where CurrentDateTime gets the local calendar fields. Tests put a fake clock here; an empty
// source restores the system clock.
using LocalClockSource = std::function<DateTimeFields()>;
void SetLocalClockSource(LocalClockSource source);

// The system's local calendar fields now, following TZ, also when TZ changes while the program
// runs.
DateTimeFields SystemLocalClock();
// The local calendar fields of a moment given in seconds since 1970-01-01 00:00:00 UTC: a 64-bit
// count, so every year the value can hold has its right fields.
DateTimeFields LocalFieldsAt(int64_t secondsSince1970);

// The first moment, in seconds since 1970-01-01 00:00:00 UTC, at which the local clock reads the
// local moment LOCAL (clamped) or a later one: the moment itself; in an hour that the clock goes
// through twice, its first time; in an hour that the clock skips, the change of time that passes it.
int64_t FirstUtcSecondReading(DateTime local);
