/*
 * Leaves the controls it receives untouched and binds no handler.
 */
#include "app/main_window_events.h"

void WireMainWindowEvents(MainWindowControls& w) {
  (void)w;
}
