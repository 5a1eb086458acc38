/*
 * Fills all ten action slots: four through BindSystemActions, three here and three through
 * BindComputerAwakeActions. Several lambdas hold this object or its members by address, so a
 * copy's actions would still work the first object's player.
 */
#include "alarm/program_alarm_actions.h"

#include "alarm/computer_awake_actions.h"
#include "alarm/passed_moment_notice.h"
#include "alarm/sound_alarm.h"
#include "alarm/system_alarm_actions.h"
#include "synth/program_midi_stream.h"

ProgramAlarmActions::ProgramAlarmActions(MainWindowControls& w, BalloonTip& 气球提示框1)
    : alarmPlayer_(OpenSynthesizerStream) {
  BindSystemActions(actions_, w);
  actions_.soundAlarm = [this, &气球提示框1] { SoundAlarm(alarmPlayer_, 气球提示框1); };
  actions_.tellPassed = [&w](DateTime moment) { TellMomentPassed(w, moment); };
  actions_.silenceAlarm = [this] { SilenceAlarm(alarmPlayer_); };
  BindComputerAwakeActions(actions_, awake_, wake_);
}
