// Children of a test, started from a copy of sleep(1) under a unique mixed-case name of their own
// (with an ending the test chooses), so that a look-up by name finds only them. Whatever is still running is ended and reaped when
// the object goes: a test ends only its own children.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class Children {
 public:
  explicit Children(const std::string& nameEnding = "");
  ~Children();
  Children(const Children&) = delete;
  Children& operator=(const Children&) = delete;

  const std::string& name() const { return name_; }
  std::filesystem::path program() const { return folder_ / name_; }

  // A new child sleeping for a minute; 0 if it could not be started.
  pid_t Start();
  // The same, running as another user (only root may start one).
  pid_t StartAs(uid_t user);

  // True when the child was killed by SIGKILL; it is reaped then.
  bool EndedByKill(pid_t pid);

  static bool StillRunning(pid_t pid);

 private:
  std::filesystem::path folder_;
  std::string name_;
  std::vector<pid_t> running_;
};
