#pragma once
// The process box's list, taken afresh each time it is opened.
#include <string>
#include <vector>

#include "alarm/main_window_controls.h"

// Just before 进程组合框's list drops down: empties the list, and with it whatever was typed,
// then lists `names`, the process box's list as the system gives it (ProcessListNames: the first
// 1,024 processes in snapshot order, by name, repeated as often as they run).
void RefreshProcessList(MainWindowControls& w, const std::vector<std::string>& names);
