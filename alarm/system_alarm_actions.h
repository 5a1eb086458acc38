#pragma once
// What the alarm does to the system at its moment: run a program, shut down, restart, close a
// program. Each reads from the main window's controls what it needs when it runs.
#include "alarm/alarm_actions.h"
#include "alarm/main_window_controls.h"

// Unticks 运行程序x first, so it runs once even if the start fails, then starts 编辑框1's program
// with no arguments.
void RunProgramAction(MainWindowControls& w);

// Ends the first running program named by 进程组合框's text (as typed) that this user may end,
// unticks 关闭程序x, then tells the user what came of it, naming the program as typed:
// "程序：<text>已关闭" when it was ended, "程序：<text>未在运行" when no program of that name runs,
// "程序：<text>无法关闭" when none could be ended; returns once they have closed the notice.
void CloseProgramAction(MainWindowControls& w);

// Fills the run-program, shutdown, restart and close-program slots with the actions on w, which
// must outlive them. The alarm's own slot (the melody and the balloon) is left as it is.
void BindSystemActions(AlarmActions& actions, MainWindowControls& w);
