/*
 * Starts and stops the alarm melody; SilenceAlarm must get the same player as SoundAlarm to have
 * an effect on it.
 */
#include "alarm/sound_alarm.h"

#include "melody/alarm_melody.h"
#include "alarm/balloon_alarm_action.h"
#include "melody/melody_player.h"

void SoundAlarm(MelodyPlayer& alarmPlayer, BalloonTip& 气球提示框1) {
  alarmPlayer.PlayMelody(AlarmMelody, true);
  ShowAlarmBalloon(气球提示框1);
}

void SilenceAlarm(MelodyPlayer& alarmPlayer) { alarmPlayer.StopMelody(); }
