#include "alarm/balloon_alarm_action.h"

#include <optional>

#include "balloon/balloon_tip.h"
#include "texts/system_texts.h"
#include "ui/primary_screen.h"

void ShowAlarmBalloon(BalloonTip& 气球提示框1) {
  // The whole primary screen, work area not subtracted, wherever it lies on the desktop.
  const std::optional<Rect> area = PrimaryScreenArea();
  if (!area) return;
  const double w = area->width, h = area->height;
  气球提示框1.ShowBalloon(area->x + static_cast<int>(w - 60), area->y + static_cast<int>(h - 20),
                         texts::时间到了, -1, true);
}
