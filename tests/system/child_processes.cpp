/*
 * Copies /bin/sleep into a temporary folder under a name that holds the test's process id, and
 * starts children from that copy. Both ways of starting note the pid in running_, and EndedByKill
 * takes it out once the child is reaped. The destructor kills and reaps what remains before it
 * deletes the folder.
 */
#include "tests/system/child_processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace fs = std::filesystem;

Children::Children(const std::string& nameEnding) {
  std::string pattern = (fs::temp_directory_path() / "end-process-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  // Any user may run the copy.
  fs::permissions(folder_, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  name_ = "ZzAlarmSleeper" + std::to_string(getpid()) + nameEnding;
  fs::copy_file("/bin/sleep", program());
}

Children::~Children() {
  for (const pid_t pid : running_) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  fs::remove_all(folder_);
}

pid_t Children::Start() {
  const std::string path = program().string();
  char seconds[] = "60";
  char* argv[] = {const_cast<char*>(path.c_str()), seconds, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return 0;
  running_.push_back(pid);
  return pid;
}

// Returns once the child runs the program: the pipe closes on exec (or on its exit).
pid_t Children::StartAs(uid_t user) {
  const std::string path = program().string();
  int execed[2];
  if (pipe2(execed, O_CLOEXEC) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    // The group goes first: once the user is no longer root, the group could not be changed.
    if (setgid(user) == 0 && setuid(user) == 0) execl(path.c_str(), path.c_str(), "60", nullptr);
    _exit(127);
  }
  // While the parent held its own write end open, the read below would never see the end of the
  // pipe.
  close(execed[1]);
  char ignored;
  while (read(execed[0], &ignored, 1) == -1 && errno == EINTR) {
  }
  close(execed[0]);
  if (pid < 0) return 0;
  running_.push_back(pid);
  return pid;
}

bool Children::EndedByKill(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // Keeps the destructor from killing a number the system may since have given to another process.
  std::erase(running_, pid);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Children::StillRunning(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}
