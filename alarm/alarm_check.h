#pragma once
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"

// Tick of 时钟2: when the clock's second is the moment in 标签12, runs the ticked actions in
// their fixed order, each reading its own box at its turn. Safe to enter again from a modal
// loop that an action opens.
void CheckAlarm(MainWindowControls& w, const AlarmActions& actions);
