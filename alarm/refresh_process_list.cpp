#include "alarm/refresh_process_list.h"

// Clears first, so that names from earlier openings do not pile up.
void RefreshProcessList(MainWindowControls& w, const std::vector<std::string>& names) {
  w.进程组合框.ClearList();
  for (const std::string& name : names) w.进程组合框.AppendItem(name);
}
