#pragma once
// The balloon part of the alarm action: after the melody has started, the notice that the time
// has come, near the bottom-right corner of the primary screen, hiding itself after a while.
class BalloonTip;

void ShowAlarmBalloon(BalloonTip& 气球提示框1);
