// Starts real programs: small shell scripts that write a marker file with what they were given.
#include "system/launch_program.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes its process id, its argument count and its arguments to "<itself>.marker", then waits
// (for at most 10 s) until the file $RELEASE exists.
constexpr const char* kRecorderScript =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$$\" \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.marker\"\n"
    "i=0; while [ ! -e \"$RELEASE\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 5000ms) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// 'Z' for a zombie, 0 once the process is gone altogether.
char ProcessState(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(in, line)) return 0;
  return line[line.rfind(')') + 2];
}

class LaunchProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "launch test XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    setenv("RELEASE", (folder_ / "release").c_str(), 1);
    // A stand-in for the desktop's opener, found first on PATH, so no real application opens.
    fs::create_directory(folder_ / "bin");
    MakeRecorder(OpenerRecorder());
    savedPath_ = getenv("PATH");
    setenv("PATH", ((folder_ / "bin").string() + ":" + savedPath_).c_str(), 1);
  }

  // Lets every recorder that ran finish, and waits until it has gone.
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    std::ofstream(folder_ / "release");
    for (const auto& item : fs::recursive_directory_iterator(folder_)) {
      if (item.path().extension() != ".marker") continue;
      const std::string pid = Lines(item.path()).at(0);
      EXPECT_TRUE(WaitFor([&] { return ProcessState(pid) == 0; })) << item.path() << " left as a zombie";
    }
    fs::remove_all(folder_);
  }

  static void MakeRecorder(const fs::path& path) {
    std::ofstream(path) << kRecorderScript;
    fs::permissions(path, fs::perms::owner_all);
  }

  static fs::path Marker(const fs::path& program) { return program.string() + ".marker"; }

  // What the program recorded: its process id, then its arguments.
  static std::vector<std::string> WaitForRun(const fs::path& program, std::string& pid) {
    if (!WaitFor([&] { return fs::exists(Marker(program)); })) return {"(did not run)"};
    std::vector<std::string> lines = Lines(Marker(program));
    pid = lines.at(0);
    EXPECT_EQ(std::stoul(lines.at(1)), lines.size() - 2);
    return {lines.begin() + 2, lines.end()};
  }

  fs::path OpenerRecorder() const { return folder_ / "bin" / "xdg-open"; }

  fs::path folder_;
  std::string savedPath_;
};

TEST_F(LaunchProgramTest, RunsTheProgramDirectlyWithoutArgumentsNotWaitingAndNeverLeavingAZombie) {
  // Blanks in the folder and the name; a shell would also run the command substitution.
  const fs::path program = folder_ / "alarm tool $(touch injected).sh";
  MakeRecorder(program);

  LaunchProgram(program.string(), "");

  std::string pid;
  EXPECT_THAT(WaitForRun(program, pid), IsEmpty());
  EXPECT_FALSE(fs::exists("injected"));
  EXPECT_FALSE(fs::exists(folder_ / "injected"));
  // Still running: it was not waited for.
  EXPECT_NE(ProcessState(pid), 0);
  EXPECT_NE(ProcessState(pid), 'Z');
  // TearDown releases it and sees it reaped.
}

TEST_F(LaunchProgramTest, PassesTheArgumentTextSplitByQuotes) {
  const fs::path program = folder_ / "tool.sh";
  MakeRecorder(program);

  LaunchProgram(program.string(), "one 'two three' \"four \\\"five\\\"\" six\\ seven");

  std::string pid;
  EXPECT_THAT(WaitForRun(program, pid), ElementsAre("one", "two three", "four \"five\"", "six seven"));
}

TEST_F(LaunchProgramTest, StartsAPathWithQuotesOrATrailingBackslashAsItStands) {
  for (const char* name : {"say \"hi\".sh", "\"wrapped\"", "ends in\\", "\" and \\\" \\"}) {
    SCOPED_TRACE(name);
    const fs::path program = folder_ / name;
    MakeRecorder(program);

    LaunchProgram(program.string(), "a 'b c'");

    std::string pid;
    EXPECT_THAT(WaitForRun(program, pid), ElementsAre("a", "b c"));
  }
}

// The shell runs an executable file that the kernel cannot (no "#!" line) as a script of its own.
TEST_F(LaunchProgramTest, RunsAnExecutableScriptWithoutItsFirstLineUnderTheShell) {
  const std::string body = std::string(kRecorderScript).substr(std::string_view("#!/bin/sh\n").size());
  const fs::path byPath = folder_ / "no first line";
  const fs::path onPath = folder_ / "bin" / "alarm-test-headless";
  for (const fs::path& script : {byPath, onPath}) {
    std::ofstream(script) << body;
    fs::permissions(script, fs::perms::owner_all);
  }

  LaunchProgram(byPath.string(), "x 'y z'");
  LaunchProgram("alarm-test-headless", "");

  std::string pid;
  EXPECT_THAT(WaitForRun(byPath, pid), ElementsAre("x", "y z"));
  EXPECT_THAT(WaitForRun(onPath, pid), IsEmpty());
}

TEST_F(LaunchProgramTest, FindsAProgramNamedWithoutAFolderOnThePath) {
  MakeRecorder(folder_ / "bin" / "alarm-test-tool");

  LaunchProgram("alarm-test-tool", "x");

  std::string pid;
  EXPECT_THAT(WaitForRun(folder_ / "bin" / "alarm-test-tool", pid), ElementsAre("x"));
}

TEST_F(LaunchProgramTest, OpensAFileThatIsNoProgramWithTheDesktopOpener) {
  const fs::path document = folder_ / "闹钟 notes.txt";
  std::ofstream(document) << "wake up\n";

  LaunchProgram(document.string(), "");

  std::string pid;
  EXPECT_THAT(WaitForRun(OpenerRecorder(), pid), ElementsAre(document.string()));
}

TEST_F(LaunchProgramTest, DoesNothingWhenThereIsNothingToRun) {
  for (const std::string& path : {std::string(), (folder_ / "missing.sh").string(), std::string("no-such-program-zq7"),
                                  std::string("/no/such/folder/tool")}) {
    LaunchProgram(path, "");
  }
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(fs::exists(Marker(OpenerRecorder())));
}

}  // namespace
