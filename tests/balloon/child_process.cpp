/*
 * Starts a program with its output discarded and later ends it with SIGTERM and a wait, and for an
 * X server also reads back, through a pipe, the display number it chose.
 */
#include "tests/balloon/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>


extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, int extraFd) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
  // Writing 0 drops the close-on-exec flag that pipe2 set, so the descriptor survives into the
  // child under the same number.
  if (extraFd >= 0) fcntl(extraFd, F_SETFD, 0);
  if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(devNull);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

PrivateXServer::PrivateXServer(const std::string& size) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return;
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(report[1]), "-screen", "0",
                               size + "x24", "-nolisten", "tcp", "-noreset"},
      report[1]);
  // With the parent's write end closed, a server that exits early gives end of file, so the loop
  // below stops instead of waiting out its 20 seconds.
  close(report[1]);
  // The server writes its display number and a line break once it takes connections.
  std::string number;
  pollfd ready = {report[0], POLLIN, 0};
  char c;
  while (server_->Started() && poll(&ready, 1, 20000) == 1 && read(report[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(report[0]);
  if (!number.empty()) display_ = ":" + number;
}
