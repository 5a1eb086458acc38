// Starts real programs under Windows: a copy of a small marker program at a path with blanks in
// it, and a batch file opened through its association. They write what they were given beside
// themselves.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "system/launch_program.h"
#include "tests/system/test_folder_win32.h"

namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::ElementsAre;

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableW(L"RELEASE", (folder_.path() / L"release").c_str());
    fs::copy_file(TestProgramFolder() / L"alarm_test_marker.exe", marker_);
  }

  // Lets every copy of the marker end, and waits until they have: Windows removes a program's
  // file only once no copy of it runs.
  void TearDown() override {
    std::ofstream(folder_.path() / L"release");
    EXPECT_TRUE(WaitFor([&] {
      std::error_code running;
      return fs::remove(marker_, running) || !fs::exists(marker_);
    }));
  }

  static fs::path Marked(const fs::path& program) { return program.wstring() + L".marker"; }
  static fs::path Done(const fs::path& program) { return program.wstring() + L".done"; }

  TestFolder folder_;
  const fs::path marker_ = folder_.path() / L"闹钟 marker.exe";
};

TEST_F(RunProgramTest, StartsTheProgramAtAPathWithBlanksOnceWithItsArgumentsAndDoesNotWaitForIt) {
  LaunchProgram(Utf8(marker_), "");
  LaunchProgram(Utf8(marker_), "one \"two three\"");

  ASSERT_TRUE(WaitFor([&] { return Lines(Marked(marker_)).size() == 2; })) << "did not run twice";
  // Both still wait for their release: neither call waited for its program to end.
  EXPECT_FALSE(fs::exists(Done(marker_)));
  const std::string quoted = "\"" + Utf8(marker_) + "\"";
  std::vector<std::string> commandLines = Lines(Marked(marker_));
  std::sort(commandLines.begin(), commandLines.end());
  EXPECT_THAT(commandLines, ElementsAre(AnyOf(quoted, quoted + " "), quoted + " one \"two three\""));
}

TEST_F(RunProgramTest, OpensAFileThatIsNoProgramInTheProgramRegisteredForIt) {
  const fs::path batch = folder_.path() / L"run me.bat";
  std::ofstream(batch) << "@echo ran>\"%~f0.marker\"\n";

  LaunchProgram(Utf8(batch), "");

  ASSERT_TRUE(WaitFor([&] { return !Lines(Marked(batch)).empty(); }, std::chrono::seconds(30)));
  EXPECT_THAT(Lines(Marked(batch)), ElementsAre("ran"));
}

TEST_F(RunProgramTest, StartsNothingForAMissingFileAnEmptyPathOrAPathThatIsNoUtf8) {
  // Read leniently, the byte 0xFF would become U+FFFD and name this copy.
  const fs::path standIn = folder_.path() / L"闹钟 marker\uFFFD.exe";
  fs::copy_file(marker_, standIn);
  for (const std::string& path : {Utf8(folder_.path() / L"missing.exe"), std::string(),
                                  Utf8(folder_.path() / L"闹钟 marker") + "\xFF.exe"}) {
    LaunchProgram(path, "");
  }
  // Started after them, the marker shows when they would have run.
  LaunchProgram(Utf8(marker_), "");

  ASSERT_TRUE(WaitFor([&] { return fs::exists(Marked(marker_)); }));
  Sleep(500);
  EXPECT_FALSE(fs::exists(Marked(standIn)));
}

}  // namespace
