// Start-up: builds the main window, wires its events, runs its created handler, then the event
// loop until the last window has closed.
#include <QApplication>

#include "alarm/alarm_actions.h"
#include "app/created_handler.h"
#include "app/main_window.h"
#include "app/main_window_events.h"
#include "app/platform_choice.h"
#include "notice/balloon_alarm_action.h"
#include "notice/balloon_tip.h"

int main(int argc, char** argv) {
  PreferX11WhenDisplayIsSet();
  QApplication app(argc, argv);
  auto window = MainWindow::Build();
  if (!window) return -1;
  BalloonTip 气球提示框1(window->Widget());
  AlarmActions actions;
  actions.soundAlarm = [&气球提示框1] { ShowAlarmBalloon(气球提示框1); };
  WireMainWindowEvents(window->Controls(), actions);
  window->Widget().show();
  MainWindowCreated(window->Controls());
  return QApplication::exec();
}
