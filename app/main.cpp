// Start-up: builds the main window with its balloon component, binds the alarm's actions, wires
// its events, runs its created handler, then runs the event loop until the last window has
// closed; a computer kept awake for the armed alarm is let go as the program ends. Once the loop
// runs, and so after the main window has been handed to the window system, the synthesizer is
// made ready in the background.
#include <QApplication>
#include <QTimer>

#include "alarm/alarm_actions.h"
#include "ui/chinese_qt_texts.h"
#include "alarm/created_handler.h"
#include "alarm/main_window.h"
#include "alarm/main_window_events.h"
#include "ui/platform_choice_qt.h"
#include "alarm/sound_alarm.h"
#include "balloon/balloon_tip.h"
#include "melody/melody_player.h"
#include "synth/melody_synthesizer.h"
#include "alarm/system_alarm_actions.h"
#include "system/keep_awake.h"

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
  KeepAwake awake;
  AlarmActions actions;
  BindSystemActions(actions, window->Controls());
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  actions.silenceAlarm = [&] { SilenceAlarm(alarmPlayer); };
  actions.keepAwake = [&] { awake.Hold(); };
  actions.letSleep = [&] { awake.LetGo(); };
  WireMainWindowEvents(window->Controls(), actions);
  window->Widget().show();
  MainWindowCreated(window->Controls());
  QTimer::singleShot(0, &StartMelodySynthesizer);
  return QApplication::exec();
}
