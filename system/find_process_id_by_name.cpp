#include "system/find_process_id_by_name.h"

#include <algorithm>

#include "system/process_name.h"

ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot) {
  const std::vector<ProcessEntry> snapshot = TakeProcessSnapshot(procRoot);
  const auto found = std::find_if(snapshot.begin(), snapshot.end(),
                                  [name](const ProcessEntry& entry) { return ProcessNamesEqual(entry.exeFile, name); });
  return found == snapshot.end() ? ProcessId{} : found->id;
}
