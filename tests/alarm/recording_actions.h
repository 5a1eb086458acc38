#pragma once
// Alarm actions that note their runs in order and treat their boxes as the real ones do: the
// run-program action unticks its box before it acts, the close-program action after it.
#include <string>
#include <vector>

#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"
#include "datetime/date_time_text.h"

// Fills every slot the alarm check runs, on w, noting "run", "shutdown", "restart", "alarm",
// "close" and "passed " + the moment's text in `ran`; both must outlive the actions.
inline void BindRecordingActions(AlarmActions& actions, MainWindowControls& w, std::vector<std::string>& ran) {
  actions.runProgram = [&w, &ran] {
    w.运行程序x.SetChecked(0);
    ran.push_back("run");
  };
  actions.shutDown = [&ran] { ran.push_back("shutdown"); };
  actions.restart = [&ran] { ran.push_back("restart"); };
  actions.soundAlarm = [&ran] { ran.push_back("alarm"); };
  actions.closeProgram = [&w, &ran] {
    ran.push_back("close");
    w.关闭程序x.SetChecked(0);
  };
  actions.tellPassed = [&ran](DateTime moment) { ran.push_back("passed " + DateTimeToText(moment)); };
}
