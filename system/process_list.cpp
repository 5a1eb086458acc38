/*
 * Cuts the snapshot to at most kProcessListCapacity entries, then moves the names out, which is
 * harmless because the parameter is its own copy.
 */
#include "system/process_list.h"

std::vector<std::string> ProcessListNames() { return ProcessListNames(TakeProcessSnapshot()); }

std::vector<std::string> ProcessListNames(std::vector<ProcessEntry> snapshot) {
  if (snapshot.size() > kProcessListCapacity) snapshot.resize(kProcessListCapacity);
  std::vector<std::string> names;
  for (ProcessEntry& entry : snapshot) names.push_back(std::move(entry.exeFile));
  return names;
}
