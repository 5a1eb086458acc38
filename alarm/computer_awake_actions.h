#pragma once
// The computer kept awake from each arming to the pause after it, and woken for the alarm's
// moment in between where the platform allows it.
#include "alarm/alarm_actions.h"
#include "system/keep_awake.h"
#include "system/wake_timer.h"

// Fills keepAwake, letSleep (which also takes back the wake-up) and wakeFor (the first UTC second
// at which the local clock reads the moment) with `awake` and `wake`, which must outlive them.
void BindComputerAwakeActions(AlarmActions& actions, KeepAwake& awake, WakeTimer& wake);
