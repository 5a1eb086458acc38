/*
 * Takes the snapshot from the given proc tree and leaves the listing to the shared overload.
 */
#include "system/process_list_linux.h"

#include "system/process_snapshot_linux.h"

std::vector<std::string> ProcessListNames(const std::filesystem::path& procRoot) {
  return ProcessListNames(TakeProcessSnapshot(procRoot));
}
