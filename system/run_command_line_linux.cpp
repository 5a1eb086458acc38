// Linux: posix_spawn of the program itself (or of xdg-open for a document), in a session of its
// own, reaped by a watcher thread when it ends so that it never lingers as a zombie.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "system/command_line.h"
#include "system/run_command_line.h"

extern char** environ;

namespace {

enum class Lookup { kExactPath, kSearchPath };

class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSettings() { posix_spawnattr_destroy(&attributes_); }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// Where no thread can be had, the program runs on unwatched rather than ending this one.
void ReapWhenItEnds(pid_t pid) {
  try {
    std::thread([pid] {
      while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
  }
}

void StartDetached(const std::string& program, const std::vector<std::string>& words, Lookup lookup) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const SpawnSettings settings;
  pid_t pid = 0;
  const int failed = lookup == Lookup::kSearchPath
                         ? posix_spawnp(&pid, program.c_str(), nullptr, settings.get(), argv.data(), environ)
                         : posix_spawn(&pid, program.c_str(), nullptr, settings.get(), argv.data(), environ);
  if (!failed) ReapWhenItEnds(pid);
}

bool IsProgramFile(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

void OpenDocument(const std::string& path) { StartDetached("xdg-open", {"xdg-open", path}, Lookup::kSearchPath); }

// A first word with a slash names a file: a program starts, anything else opens as a document.
// A bare name is a program looked for on PATH.
void Start(const std::vector<std::string>& words) {
  const std::string& first = words.front();
  if (first.find('/') == std::string::npos) {
    StartDetached(first, words, Lookup::kSearchPath);
    return;
  }
  struct stat file {};
  if (stat(first.c_str(), &file) != 0) return;
  if (S_ISREG(file.st_mode) && IsProgramFile(first)) {
    StartDetached(first, words, Lookup::kExactPath);
  } else {
    OpenDocument(first);
  }
}

}  // namespace

void RunCommandLine(std::string_view commandLine) {
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (!words.empty() && !words.front().empty()) Start(words);
}
