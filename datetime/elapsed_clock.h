#pragma once
// Real time elapsed since a fixed point, counting the time the computer spent asleep and never
// set: what tells a program that was held up or slept from a local clock that was set.
#include <chrono>
#include <functional>

using ElapsedTime = std::chrono::milliseconds;

// The elapsed time now, from the source below.
ElapsedTime CurrentElapsedTime();

// Where CurrentElapsedTime gets its reading. Tests put a fake clock here; an empty source
// restores the system's.
using ElapsedClockSource = std::function<ElapsedTime()>;
void SetElapsedClockSource(ElapsedClockSource source);

// The system's clock since it started, time asleep included.
ElapsedTime SystemElapsedTime();
