// Looks up and ends real processes under Windows: copies of a small sleeping program, started by
// the test under names of their own. The test ends only what it started.
#include <windows.h>

#include <cctype>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "system/close_program.h"
#include "system/end_process.h"
#include "system/find_process_id_by_name.h"
#include "system/process_list.h"
#include "tests/system/test_folder_win32.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;

// A copy of the sleeping program under its own name, running until it is ended or the object goes.
class Victim {
 public:
  Victim(const fs::path& folder, const std::string& name) : name_(name), program_(folder / name) {
    fs::copy_file(TestProgramFolder() / L"alarm_test_victim.exe", program_);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program_.wstring() + L"\"";
    if (CreateProcessW(program_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &started)) {
      CloseHandle(started.hThread);
      process_ = started.hProcess;
      number_ = started.dwProcessId;
    }
  }
  ~Victim() {
    if (process_ == nullptr) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
    CloseHandle(process_);
  }
  Victim(const Victim&) = delete;
  Victim& operator=(const Victim&) = delete;

  const std::string& name() const { return name_; }
  const fs::path& program() const { return program_; }
  DWORD number() const { return number_; }
  bool Running() const { return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }
  // The exit code once it has ended (within 10 s); STILL_ACTIVE if it has not.
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process_, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(process_, &code);
    return code;
  }

 private:
  std::string name_;
  fs::path program_;
  HANDLE process_ = nullptr;
  DWORD number_ = 0;
};

std::string UniqueName(const std::string& stem) { return stem + std::to_string(GetCurrentProcessId()) + ".exe"; }

std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class CloseProgramTest : public ::testing::Test {
 protected:
  TestFolder folder_;
  Victim victim_{folder_.path(), UniqueName("AlarmVictim")};
  Victim bystander_{folder_.path(), UniqueName("AlarmBystander")};
};

TEST_F(CloseProgramTest, TheListHoldsItAndItsNameInCapitalsEndsItAndNoOtherProcess) {
  ASSERT_TRUE(victim_.Running());
  ASSERT_TRUE(bystander_.Running());
  EXPECT_THAT(ProcessListNames(), Contains(victim_.name()));
  EXPECT_EQ(FindProcessIdByName(Capitals(victim_.name())).number, victim_.number());

  EXPECT_EQ(CloseProgram(Capitals(victim_.name())), CloseOutcome::kClosed);

  EXPECT_EQ(victim_.ExitCode(), 0u);
  EXPECT_TRUE(bystander_.Running());
  EXPECT_EQ(CloseProgram(victim_.name()), CloseOutcome::kNotRunning);
}

TEST_F(CloseProgramTest, AFullPathOrAnEmptyNameMatchesNothingAndEndsNothing) {
  for (const std::string& name : {victim_.program().string(), std::string()}) {
    EXPECT_EQ(FindProcessIdByName(name), ProcessId{}) << name;
    EXPECT_EQ(CloseProgram(name), CloseOutcome::kNotRunning) << name;
  }
  EXPECT_TRUE(victim_.Running());
  EXPECT_TRUE(bystander_.Running());
}

TEST_F(CloseProgramTest, RefusesANumberThatNoLongerNamesTheProcessLookedUp) {
  const ProcessId found = FindProcessIdByName(victim_.name());
  ASSERT_EQ(found.number, victim_.number());
  ASSERT_NE(found.startTime, 0u);

  // The same number, held now by a process created at another time.
  EXPECT_FALSE(EndProcess({found.number, found.startTime + 1}));
  EXPECT_TRUE(victim_.Running());

  EXPECT_TRUE(EndProcess(found));
  EXPECT_EQ(victim_.ExitCode(), 0u);
  EXPECT_FALSE(EndProcess(found));
  EXPECT_FALSE(EndProcess(ProcessId{}));
}

}  // namespace
