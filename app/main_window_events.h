#pragma once
#include "app/main_window_controls.h"

// The main window's event table: which handler runs for which event of which control.
void WireMainWindowEvents(MainWindowControls& w);
