// Start-up: builds the main window with its balloon component, binds the alarm's actions, wires
// its events, runs its created handler, shows the window, then runs the event loop until the
// last window has closed; a computer kept awake for the armed alarm is let go as the program ends.
// The created handler runs before the window is shown, so that its first paint already has the
// themed look and the filled boxes, and the controls are polished once. Once the window has been
// painted, the synthesizer is made ready in the background and the balloon component on the
// user-interface thread.
#include <QApplication>

#include "app/after_first_paint.h"
#include "app/qt_arguments.h"
#include "ui/chinese_qt_texts.h"
#include "app/test_alarm_grace.h"
#include "alarm/created_handler.h"
#include "alarm/main_window.h"
#include "alarm/main_window_events.h"
#include "alarm/program_alarm_actions.h"
#include "ui/platform_choice_qt.h"
#include "balloon/balloon_tip.h"
#include "synth/melody_synthesizer.h"
#include "ui/top_level_window_qt.h"

int main(int, char** argv) {
  ChooseQtPlatform();
  QtArguments qtArguments(argv);
  QApplication app(qtArguments.count, qtArguments.values);
  WithdrawQtPlatformChoice();
  QGuiApplication::setDesktopFileName(QStringLiteral("zorvek-alarm-clock"));
  UseChineseQtTexts();
  auto window = MainWindow::Build();
  if (!window) return -1;
  BalloonTip 气球提示框1(window->Widget());
  const ProgramAlarmActions actions(window->Controls(), 气球提示框1);
  if (const auto grace = TestAlarmGrace()) window->Controls().arming.SetGrace(*grace);
  WireMainWindowEvents(window->Controls(), actions.Actions());
  MainWindowCreated(window->Controls());
  window->Widget().show();
  AfterFirstPaint(window->Widget(), [&] {
    StartMelodySynthesizer();
    气球提示框1.MakeReady();
  });
  return QApplication::exec();
}
