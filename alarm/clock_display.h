#pragma once
#include "alarm/main_window_controls.h"

// Tick of 时钟1: the current time into 标签8, the alarm-moment text into 标签12.
void ShowClock(MainWindowControls& w);
