/*
 * Searches a process snapshot for programs of a name, either for the first one the user may end or
 * for any at all. The functions that take only a name make a fresh snapshot and hand it to those
 * that take one.
 */
#include "system/find_process_id_by_name.h"

#include <algorithm>

#include "system/end_process.h"
#include "system/process_name.h"

namespace {

bool RunsProgramNamed(const ProcessEntry& entry, std::string_view name) {
  return entry.runsProgram && ProcessNamesEqual(entry.exeFile, name);
}

}  // namespace

ProcessId FirstProcessNamed(const std::vector<ProcessEntry>& snapshot, std::string_view name,
                            const std::function<bool(std::uint32_t number)>& mayEnd) {
  const auto found = std::ranges::find_if(snapshot, [&](const ProcessEntry& entry) {
    // The name is compared first, so mayEnd is asked only about matches.
    return RunsProgramNamed(entry, name) && mayEnd(entry.id.number);
  });
  return found == snapshot.end() ? ProcessId{} : found->id;
}

bool AnyProgramNamed(const std::vector<ProcessEntry>& snapshot, std::string_view name) {
  return std::ranges::any_of(snapshot, [name](const ProcessEntry& entry) { return RunsProgramNamed(entry, name); });
}

ProcessId FindProcessIdByName(std::string_view name) {
  return FirstProcessNamed(TakeProcessSnapshot(), name, [](std::uint32_t number) { return MayEndProcess(number); });
}

// Takes a snapshot of its own, so its answer can differ from that of a look-up just before.
bool IsProgramRunning(std::string_view name) { return AnyProgramNamed(TakeProcessSnapshot(), name); }
