#include "system/process_list.h"

#include "system/process_snapshot.h"

std::vector<std::string> ProcessListNames(const std::filesystem::path& procRoot) {
  std::vector<ProcessEntry> snapshot = TakeProcessSnapshot(procRoot);
  if (snapshot.size() > kProcessListCapacity) snapshot.resize(kProcessListCapacity);
  std::vector<std::string> names;
  for (ProcessEntry& entry : snapshot) names.push_back(std::move(entry.exeFile));
  return names;
}
