#pragma once
// The alarm action: the alarm melody from its beginning, looping, on the alarm's player, then
// the balloon notice near the bottom-right corner of the primary screen. It neither waits for
// nor checks anything: the melody and the balloon go on by themselves.
class BalloonTip;
class MelodyPlayer;

void SoundAlarm(MelodyPlayer& alarmPlayer, BalloonTip& 气球提示框1);

// What a pause does to the alarm: its melody stops; the balloon and every other player stay.
void SilenceAlarm(MelodyPlayer& alarmPlayer);
