/*
 * Each tick turns the clock's reading and the caption of 标签12 into clamped moments, hands them to
 * w.arming and acts on its answer. The moment comes from the label and not from the boxes, so it
 * is as fresh as the last ShowClock. When the alarm goes off, kSteps is walked from top to bottom,
 * which makes the table's order the running order.
 */
#include "alarm/alarm_check.h"

#include "datetime/date_time.h"
#include "datetime/date_time_text.h"
#include "datetime/elapsed_clock.h"
#include "datetime/local_clock.h"

namespace {

// The actions in the order they run, each with the box that asks for it.
struct Step {
  CheckBox MainWindowControls::*box;
  std::function<void()> AlarmActions::*action;
};

const Step kSteps[] = {
    {&MainWindowControls::运行程序x, &AlarmActions::runProgram},
    {&MainWindowControls::关机x, &AlarmActions::shutDown},
    {&MainWindowControls::重启x, &AlarmActions::restart},
    {&MainWindowControls::闹铃x, &AlarmActions::soundAlarm},
    {&MainWindowControls::关闭程序x, &AlarmActions::closeProgram},
};

void RunTickedActions(MainWindowControls& w, const AlarmActions& actions) {
  for (const Step& step : kSteps) {
    const auto& action = actions.*step.action;
    // An empty slot is skipped, since calling an empty std::function throws.
    if ((w.*step.box).Checked() == 1 && action) action();
  }
}

}  // namespace

void CheckAlarm(MainWindowControls& w, const AlarmActions& actions) {
  const DateTime now = ClampDateTime(CurrentDateTime());
  const ElapsedTime elapsed = CurrentElapsedTime();
  const DateTime moment = ClampDateTime(TextToDateTime(w.标签12.Caption()));
  // Asked before the verdict, so an action that then waits in a message box does not delay it.
  if (actions.wakeFor) actions.wakeFor(moment);
  switch (w.arming.Tick(now, elapsed, moment)) {
    case AlarmTurn::kGoOff:
      RunTickedActions(w, actions);
      break;
    case AlarmTurn::kTellPassed:
      if (actions.tellPassed) actions.tellPassed(moment);
      break;
    case AlarmTurn::kNothing:
      break;
  }
}
