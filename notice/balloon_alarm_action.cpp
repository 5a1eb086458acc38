/*
 * Places the alarm's balloon by the size of the primary screen, and does nothing when there is no
 * screen.
 */
#include "notice/balloon_alarm_action.h"

#include <QGuiApplication>
#include <QScreen>

#include "notice/balloon_tip.h"
#include "texts/system_texts.h"

void ShowAlarmBalloon(BalloonTip& 气球提示框1) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize size = screen->geometry().size();  // the whole primary screen, work area not subtracted
  const double w = size.width(), h = size.height();
  // A 1920 by 1080 screen gives 1860 and 1060.
  气球提示框1.ShowBalloon(static_cast<int>(w - 60), static_cast<int>(h - 20), texts::时间到了, -1, true);
}
