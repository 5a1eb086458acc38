#pragma once
// The notice of an alarm moment that passed while the program could not act.
#include "alarm/main_window_controls.h"
#include "datetime/date_time.h"

// A message box over the main window, captioned "信息：" like the close-program notice, saying
// that the alarm moment `moment`, named as the clock shows a moment, passed while the alarm clock
// could not run and nothing was done; returns once the user has closed it.
void TellMomentPassed(MainWindowControls& w, DateTime moment);
