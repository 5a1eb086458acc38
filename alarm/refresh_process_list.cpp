#include "alarm/refresh_process_list.h"

#include <string>

#include "system/process_list_linux.h"

void RefreshProcessList(MainWindowControls& w, const std::filesystem::path& procRoot) {
  w.进程组合框.ClearList();
  for (const std::string& name : ProcessListNames(procRoot)) w.进程组合框.AppendItem(name);
}
