// Linux: the process is killed (SIGKILL). A pidfd holds on to it while it is checked to be the one
// that was looked up, so the kill cannot reach a newer process that has been given the same
// number. On a kernel without pidfds the same check is made just before kill(2).
#include <signal.h>
#include <unistd.h>

// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

#include <cerrno>
#include <limits>

#include "system/end_process.h"
#include "system/end_process_linux.h"
#include "system/process_snapshot_linux.h"
#include "system/unique_fd_linux.h"

namespace {

bool IsStillTheProcess(ProcessId id) {
  const std::optional<ProcessEntry> now = ReadProcessEntry(id.number);
  return now && now->id == id;
}

}  // namespace

bool EndProcess(ProcessId id) {
  if (id.number == 0 || id.number > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) return false;
  const auto pid = static_cast<pid_t>(id.number);
  const UniqueFd pidfd(pidfd_open(pid, 0));
  if (!pidfd && errno != ENOSYS) return false;
  if (!IsStillTheProcess(id)) return false;
  return pidfd ? pidfd_send_signal(pidfd.get(), SIGKILL, nullptr, 0) == 0 : kill(pid, SIGKILL) == 0;
}

bool MayEndProcess(std::uint32_t number) { return MayEndProcess(number, "/proc"); }

bool MayEndProcess(std::uint32_t number, const std::filesystem::path& procRoot) {
  const std::optional<ProcessOwner> owner = ReadProcessOwner(number, procRoot);
  if (!owner) return false;
  for (const uid_t user : {getuid(), geteuid()}) {
    if (user == owner->realUserId || user == owner->savedUserId) return true;
  }
  return false;
}
