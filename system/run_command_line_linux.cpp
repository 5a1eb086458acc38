// Linux: posix_spawn of the program itself (of /bin/sh for a script without "#!", of xdg-open for a
// document), in a session of its own, reaped by a watcher thread when it ends so that it never
// lingers as a zombie. The program's name is taken as it stands: quotes and a trailing backslash
// are part of it. A name with a slash names a file; a bare name is a program looked for on PATH.
// An executable file that is no binary and has no "#!" line runs under /bin/sh, as the shell runs
// it. The argument text is split into words by the rules of SplitCommandLine.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "system/command_line.h"
#include "system/run_command_line.h"

extern char** environ;

namespace {

constexpr const char* kShell = "/bin/sh";
// Where a program is looked for when PATH is not set.
constexpr const char* kDefaultPath = "/bin:/usr/bin";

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

// Starts FILE with the argument vector WORDS; posix_spawn's error, 0 once it runs.
int StartDetached(const std::string& file, const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const SpawnSettings settings;
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, file.c_str(), nullptr, settings.get(), argv.data(), environ);
  if (!failed) ReapWhenItEnds(pid);
  return failed;
}

// A file the kernel cannot execute (no binary, no "#!" line) is read by the shell, as the shell
// itself runs it: the file and the program's arguments follow the shell's name.
void StartProgram(const std::string& file, std::vector<std::string> words) {
  if (StartDetached(file, words) != ENOEXEC) return;
  words.front() = file;
  words.insert(words.begin(), kShell);
  StartDetached(kShell, words);
}

bool IsProgramFile(const std::string& path) {
  struct stat file {};
  return stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The first program file of that name in the folders of PATH (an empty folder is the current
// one), as the shell looks a command up.
std::optional<std::string> FoundOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  for (const auto folder : std::views::split(std::string_view(path ? path : kDefaultPath), ':')) {
    std::string file = folder.empty() ? "." : std::string(folder.begin(), folder.end());
    file += '/' + name;
    if (IsProgramFile(file)) return file;
  }
  return std::nullopt;
}

void OpenDocument(const std::string& path) {
  if (const auto opener = FoundOnPath("xdg-open")) StartDetached(*opener, {"xdg-open", path});
}

// A program with a slash in its name names a file: a program file starts, any other existing
// file opens as a document. A bare name is a program looked for on PATH.
void Start(const std::vector<std::string>& words) {
  const std::string& program = words.front();
  if (program.find('/') == std::string::npos) {
    if (const auto file = FoundOnPath(program)) StartProgram(*file, words);
  } else if (IsProgramFile(program)) {
    StartProgram(program, words);
  } else if (access(program.c_str(), F_OK) == 0) {
    OpenDocument(program);
  }
}

}  // namespace

void RunCommandLine(std::string_view program, std::string_view arguments) {
  if (program.empty()) return;
  std::vector<std::string> words{std::string(program)};
  std::ranges::move(SplitCommandLine(arguments), std::back_inserter(words));
  Start(words);
}
