#pragma once
// What the alarm does to the system at its moment: run a program, shut down, restart, close a
// program. Each reads from the main window's controls what it needs when it runs.
#include "alarm/alarm_actions.h"
#include "app/main_window_controls.h"

// Unticks 运行程序x first, so it runs once even if the start fails, then starts 编辑框1's program
// with no arguments.
void RunProgramAction(MainWindowControls& w);

// Ends the first process named by 进程组合框's text, unticks 关闭程序x, then tells the user
// "程序：<text>已关闭" whether or not anything was ended, and returns once they have closed the
// notice.
void CloseProgramAction(MainWindowControls& w);

// Fills the run-program, shutdown, restart and close-program slots with the actions on w, which
// must outlive them. The alarm's own slot (the melody and the balloon) is left as it is.
void BindSystemActions(AlarmActions& actions, MainWindowControls& w);
