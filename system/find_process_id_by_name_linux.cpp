/*
 * Does the look-up with both the snapshot and the rule of who may end a process read from the same
 * given proc tree, so that they fit together.
 */
#include "system/find_process_id_by_name_linux.h"

#include "system/end_process_linux.h"
#include "system/process_snapshot_linux.h"

ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot) {
  return FirstProcessNamed(TakeProcessSnapshot(procRoot), name,
                           [&procRoot](std::uint32_t number) { return MayEndProcess(number, procRoot); });
}

bool IsProgramRunning(std::string_view name, const std::filesystem::path& procRoot) {
  return AnyProgramNamed(TakeProcessSnapshot(procRoot), name);
}
