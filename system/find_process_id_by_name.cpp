#include "system/find_process_id_by_name.h"

#include <algorithm>
#include <vector>

#include "system/end_process.h"
#include "system/process_name.h"

namespace {

std::vector<ProcessEntry> RunningProgramsNamed(std::string_view name, const std::filesystem::path& procRoot) {
  std::vector<ProcessEntry> named = TakeProcessSnapshot(procRoot);
  std::erase_if(named, [name](const ProcessEntry& entry) {
    return !entry.runsProgram || !ProcessNamesEqual(entry.exeFile, name);
  });
  return named;
}

}  // namespace

ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot) {
  const std::vector<ProcessEntry> named = RunningProgramsNamed(name, procRoot);
  const auto found = std::find_if(named.begin(), named.end(), [&procRoot](const ProcessEntry& entry) {
    return MayEndProcess(entry.id.number, procRoot);
  });
  return found == named.end() ? ProcessId{} : found->id;
}

bool IsProgramRunning(std::string_view name, const std::filesystem::path& procRoot) {
  return !RunningProgramsNamed(name, procRoot).empty();
}
