// The elapsed clock on Windows: GetTickCount64, which counts the time in sleep and hibernation.
#include <windows.h>

#include "datetime/elapsed_clock.h"

ElapsedTime SystemElapsedTime() { return ElapsedTime(GetTickCount64()); }
