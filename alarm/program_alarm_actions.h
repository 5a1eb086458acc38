#pragma once
// The alarm's actions bound to what this program has: the system's services on the main window's
// controls, the alarm melody on a player of the program's synthesizer with the balloon
// 气球提示框1, the notice of a moment that passed over the main window, and the computer kept
// awake, and woken for the moment, while the alarm is armed.
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"
#include "melody/melody_player.h"
#include "system/keep_awake.h"
#include "system/wake_timer.h"

class BalloonTip;

class ProgramAlarmActions {
 public:
  // w and 气球提示框1 must outlive the actions.
  ProgramAlarmActions(MainWindowControls& w, BalloonTip& 气球提示框1);
  ProgramAlarmActions(const ProgramAlarmActions&) = delete;
  ProgramAlarmActions& operator=(const ProgramAlarmActions&) = delete;

  const AlarmActions& Actions() const { return actions_; }

 private:
  MelodyPlayer alarmPlayer_;
  KeepAwake awake_;
  WakeTimer wake_;
  AlarmActions actions_;
};
