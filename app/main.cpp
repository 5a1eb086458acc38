// Start-up: builds the main window with its balloon component, binds the alarm's actions, wires
// its events, runs its created handler, then runs the event loop until the last window has
// closed. Once the loop runs, and so after the main window has been handed to the window system,
// the synthesizer is made ready in the background.
#include <QApplication>
#include <QTimer>

#include "alarm/alarm_actions.h"
#include "app/chinese_qt_texts.h"
#include "app/created_handler.h"
#include "app/main_window.h"
#include "app/main_window_events.h"
#include "app/platform_choice.h"
#include "app/qt_arguments.h"
#include "notice/alarm_action.h"
#include "notice/balloon_tip.h"
#include "notice/melody_player.h"
#include "notice/melody_synthesizer.h"
#include "system/system_alarm_actions.h"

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
  MelodyPlayer alarmPlayer(OpenSynthesizerStream);
  AlarmActions actions;
  BindSystemActions(actions, window->Controls());
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  actions.silenceAlarm = [&] { SilenceAlarm(alarmPlayer); };
  WireMainWindowEvents(window->Controls(), actions);
  window->Widget().show();
  MainWindowCreated(window->Controls());
  QTimer::singleShot(0, &StartMelodySynthesizer);
  return QApplication::exec();
}
