// Start-up: builds the main window with its balloon component, binds the alarm's actions, wires
// its events, runs its created handler, shows the window, then runs the event loop until the
// last window has closed. The created handler runs before the window is shown, so that its
// first paint already has the themed look and the filled boxes, and the controls are polished
// once. Once the window has been painted, the synthesizer is made ready in the background and
// the balloon component on the user-interface thread.
#include <QApplication>

#include "alarm/alarm_actions.h"
#include "app/after_first_paint.h"
#include "app/chinese_qt_texts.h"
#include "app/created_handler.h"
#include "app/main_window.h"
#include "app/main_window_events.h"
#include "app/platform_choice.h"
#include "notice/alarm_action.h"
#include "notice/balloon_tip.h"
#include "notice/melody_player.h"
#include "notice/melody_synthesizer.h"
#include "system/system_alarm_actions.h"

int main(int argc, char** argv) {
  ChooseQtPlatform();
  QApplication app(argc, argv);
  WithdrawQtPlatformChoice();
  QGuiApplication::setDesktopFileName(QStringLiteral("zorvek-alarm-clock"));
  UseChineseQtTexts();
  auto window = MainWindow::Build();
  if (!window) return -1;
  BalloonTip 气球提示框1(window->Widget());
  MelodyPlayer alarmPlayer(OpenSynthesizerStream);
  AlarmActions actions;
  BindSystemActions(actions, window->Controls());
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  actions.silenceAlarm = [&] { SilenceAlarm(alarmPlayer); };
  WireMainWindowEvents(window->Controls(), actions);
  MainWindowCreated(window->Controls());
  window->Widget().show();
  AfterFirstPaint(window->Widget(), [&] {
    StartMelodySynthesizer();
    气球提示框1.MakeReady();
  });
  return QApplication::exec();
}
