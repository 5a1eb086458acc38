/*
 * Switches between armed and paused, reading the present state from the caption of 按钮2.
 */
#include "alarm/start_button.h"

#include "datetime/elapsed_clock.h"
#include "datetime/local_clock.h"
#include "texts/system_texts.h"

namespace {
constexpr int kAlarmCheckPeriod = 500;
}

void ToggleArmed(MainWindowControls& w, const AlarmActions& actions) {
  if (w.按钮2.Caption() == texts::开始) {
    // Comes before the timer starts, so that the first tick has a reading to compare with and no
    // moment counts as done.
    w.arming.Start(ClampDateTime(CurrentDateTime()), CurrentElapsedTime());
    w.时钟2.SetPeriod(kAlarmCheckPeriod);
    w.按钮2.SetCaption(texts::暂停);
    if (actions.keepAwake) actions.keepAwake();
  } else {
    w.按钮2.SetCaption(texts::开始);
    w.时钟2.SetPeriod(0);
    if (actions.silenceAlarm) actions.silenceAlarm();
    if (actions.letSleep) actions.letSleep();
  }
}
