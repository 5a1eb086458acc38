#pragma once
// Programs a test starts and stops: a private X server, a compositing manager.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

// A program started without a shell; ended with SIGTERM and waited for when this goes.
class ChildProcess {
 public:
  // extraFd stays open in the child (for a server that reports back on it).
  explicit ChildProcess(const std::vector<std::string>& argv, int extraFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// Xvfb on a free display of its own, in 24-bit colour: 1024 × 768 unless given a size as "WxH".
class PrivateXServer {
 public:
  explicit PrivateXServer(const std::string& size = "1024x768");
  // ":N", or empty when the server did not come up.
  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  std::unique_ptr<ChildProcess> server_;
};
