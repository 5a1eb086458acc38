#include "tests/system/child_processes.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace fs = std::filesystem;

Children::Children() {
  std::string pattern = (fs::temp_directory_path() / "end-process-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  name_ = "ZzAlarmSleeper" + std::to_string(getpid());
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

bool Children::EndedByKill(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  std::erase(running_, pid);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Children::StillRunning(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}
