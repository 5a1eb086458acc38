// Start-up: builds the main window, wires its events, runs its created handler, then the event
// loop until the last window has closed.
#include <QApplication>

#include "alarm/alarm_actions.h"
#include "app/created_handler.h"
#include "app/main_window.h"
#include "app/main_window_events.h"
#include "app/platform_choice.h"
#include "notice/melody_synthesizer.h"
#include "system/system_alarm_actions.h"

int main(int argc, char** argv) {
  PreferX11WhenDisplayIsSet();
  QApplication app(argc, argv);
  auto window = MainWindow::Build();
  if (!window) return -1;
  AlarmActions actions;
  BindSystemActions(actions, window->Controls());
  WireMainWindowEvents(window->Controls(), actions);
  window->Widget().show();
  MainWindowCreated(window->Controls());
  StartMelodySynthesizer();
  return QApplication::exec();
}
