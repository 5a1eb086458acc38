#include "alarm/alarm_check.h"

#include "datetime/date_time.h"
#include "datetime/date_time_text.h"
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

bool AlarmSecondHasCome(MainWindowControls& w) {
  const DateTime now = CurrentDateTime();
  const DateTime moment = TextToDateTime(w.标签12.Caption());
  return ClampDateTime(now) == ClampDateTime(moment);
}

}  // namespace

void CheckAlarm(MainWindowControls& w, const AlarmActions& actions) {
  if (!AlarmSecondHasCome(w)) return;
  for (const Step& step : kSteps) {
    const auto& action = actions.*step.action;
    if ((w.*step.box).Checked() == 1 && action) action();
  }
}
