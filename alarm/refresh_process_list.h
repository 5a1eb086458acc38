#pragma once
// The process box's list, taken afresh each time it is opened.
#include <filesystem>

#include "alarm/main_window_controls.h"

// Just before 进程组合框's list drops down: empties the list, and with it whatever was typed,
// then lists the first 1,024 processes in snapshot order by name, as the system names them, names
// repeated as often as they run. procRoot is where the proc file system is mounted; a test passes
// a tree of its own.
void RefreshProcessList(MainWindowControls& w, const std::filesystem::path& procRoot = "/proc");
