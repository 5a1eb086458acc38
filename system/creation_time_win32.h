// Windows: when a process was created, which tells a process number Windows has given again apart
// from the process that had it before.
#pragma once

#include <windows.h>

#include <cstdint>

// The creation time from GetProcessTimes, in 100-nanosecond ticks since 1601; 0 where it cannot
// be read (the handle lacks the right to query the process).
std::uint64_t CreationTime(HANDLE process);

// The same for a process by number; 0 where it cannot be opened to query it.
std::uint64_t CreationTime(DWORD number);
