// Looking up and ending real processes: children of this test, started from a copy of a small
// program under a name of their own. The test ends only its own children.
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "system/end_process.h"
#include "system/find_process_id_by_name.h"
#include "system/process_name.h"
#include "system/process_snapshot.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A copy of sleep(1) under a unique mixed-case name, and the children started from it.
class Children {
 public:
  Children() {
    std::string pattern = (fs::temp_directory_path() / "end-process-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    name_ = "ZzAlarmSleeper" + std::to_string(getpid());
    fs::copy_file("/bin/sleep", program());
  }
  ~Children() {
    for (const pid_t pid : running_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    fs::remove_all(folder_);
  }

  const std::string& name() const { return name_; }
  fs::path program() const { return folder_ / name_; }

  pid_t Start() {
    const std::string path = program().string();
    char seconds[] = "60";
    char* argv[] = {const_cast<char*>(path.c_str()), seconds, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) return 0;
    running_.push_back(pid);
    return pid;
  }

  // True when the child was killed by SIGKILL; it is reaped then.
  bool EndedByKill(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    std::erase(running_, pid);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  static bool StillRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
  }

 private:
  fs::path folder_;
  std::string name_;
  std::vector<pid_t> running_;
};

TEST(EndProcess, EndsTheProcessFoundByNameInAnyAsciiCase) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);

  for (const std::string& typed : {AsciiLowered(children.name()), std::string("zZALARMsLEEPER") + std::to_string(getpid())}) {
    EXPECT_EQ(FindProcessIdByName(typed).number, static_cast<std::uint32_t>(child)) << typed;
  }
  EXPECT_TRUE(EndProcess(FindProcessIdByName(children.name())));
  EXPECT_TRUE(children.EndedByKill(child));
}

TEST(EndProcess, OfTwoWithOneNameEndsOnlyTheFirst) {
  Children children;
  const pid_t a = children.Start();
  const pid_t b = children.Start();
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  const pid_t first = std::min(a, b);
  const pid_t second = std::max(a, b);

  EXPECT_TRUE(EndProcess(FindProcessIdByName(children.name())));

  EXPECT_TRUE(children.EndedByKill(first));
  EXPECT_TRUE(Children::StillRunning(second));
}

TEST(EndProcess, AFullPathMatchesNothingAndNothingIsEnded) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);
  ASSERT_NE(FindProcessIdByName(children.name()).number, 0u);

  const ProcessId found = FindProcessIdByName(children.program().string());

  EXPECT_EQ(found, ProcessId{});
  EXPECT_FALSE(EndProcess(found));
  EXPECT_TRUE(Children::StillRunning(child));
}

TEST(EndProcess, RefusesANumberThatNoLongerNamesTheProcessLookedUp) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);
  const ProcessId found = FindProcessIdByName(children.name());
  ASSERT_EQ(found.number, static_cast<std::uint32_t>(child));

  // The same number, held now by a process that started at another time.
  EXPECT_FALSE(EndProcess({found.number, found.startTime + 1}));
  EXPECT_TRUE(Children::StillRunning(child));

  EXPECT_TRUE(EndProcess(found));
  EXPECT_TRUE(children.EndedByKill(child));
  // Gone and reaped: nothing left to end.
  EXPECT_FALSE(EndProcess(found));
  EXPECT_FALSE(EndProcess(ProcessId{}));
}

}  // namespace
