#pragma once
#include "alarm/main_window_controls.h"

// Runs once the main window is built and shown: switches on the themed look, fills the six
// alarm boxes with the current moment and starts the clock timer.
void MainWindowCreated(MainWindowControls& w);
