#pragma once
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"

// The main window's event table: which handler runs for which event of which control. The
// handlers reach the actions through `actions`, which must outlive the window.
void WireMainWindowEvents(MainWindowControls& w, const AlarmActions& actions);
