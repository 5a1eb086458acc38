/*
 * Sounds the alarm melody in a loop and shows the balloon; silencing stops only the melody.
 */
#include "notice/alarm_action.h"

#include "notice/alarm_melody.h"
#include "notice/balloon_alarm_action.h"
#include "notice/melody_player.h"

void SoundAlarm(MelodyPlayer& alarmPlayer, BalloonTip& 气球提示框1) {
  alarmPlayer.PlayMelody(AlarmMelody, true);
  ShowAlarmBalloon(气球提示框1);
}

void SilenceAlarm(MelodyPlayer& alarmPlayer) { alarmPlayer.StopMelody(); }
