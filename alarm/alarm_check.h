#pragma once
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"

// Tick of 时钟2: reads the clock and the moment in 标签12 and lets w.arming judge them. When the
// alarm goes off, runs the ticked actions in their fixed order, each reading its own box at its
// turn; when the moment passed while the program could not act, tells the user and runs none.
// Every tick asks for the computer to wake for the moment, which follows the boxes while armed.
// Safe to enter again from a modal loop that an action opens.
void CheckAlarm(MainWindowControls& w, const AlarmActions& actions);
