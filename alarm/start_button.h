#pragma once
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"

// Click on 按钮2: arms the alarm afresh ("暂 停", 时钟2 at 500 ms, w.arming started from the
// clock's reading, the computer kept awake through `actions`) or pauses it ("开 始", 时钟2
// stopped, the alarm's melody silenced and the computer let sleep through `actions`). Arming
// leaves a melody that plays alone.
void ToggleArmed(MainWindowControls& w, const AlarmActions& actions);
