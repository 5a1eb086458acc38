// Shutdown and restart under Windows, through recorders in place of the real calls: no test ever
// asks Windows to shut down (under Wine that would end the Wine session).
#include <windows.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "system/exit_system.h"
#include "system/exit_system_calls_win32.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> calls;
BOOL exitAnswer = TRUE;

bool RecordPrivilege() {
  calls.push_back("privilege");
  return false;
}

BOOL WINAPI RecordExit(UINT flags, DWORD reason) {
  calls.push_back("exit " + std::to_string(flags) + " " + std::to_string(reason));
  return exitAnswer;
}

class ExitSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    exitSystemCalls = {RecordPrivilege, RecordExit};
  }
  void TearDown() override { exitSystemCalls = real_; }

  const ExitSystemCalls real_ = exitSystemCalls;
};

TEST_F(ExitSystemTest, AsksForThePrivilegeThenForcesAShutdownForKind1AndARestartForKind2) {
  ExitSystem(1);
  exitAnswer = FALSE;  // refused: nothing changes, the next request is made as before
  ExitSystem(2);
  ExitSystem(1);
  exitAnswer = TRUE;

  EXPECT_THAT(calls, ElementsAre("privilege", "exit 5 65535", "privilege", "exit 6 65535",  //
                                 "privilege", "exit 5 65535"));
}

TEST_F(ExitSystemTest, AnyOtherKindAsksNothing) {
  for (const int kind : {0, 3, -1, 6}) ExitSystem(kind);

  EXPECT_THAT(calls, IsEmpty());
}

TEST(EnableShutdownPrivilege, LeavesItEnabledInThisProcesssToken) {
  ASSERT_TRUE(EnableShutdownPrivilege());

  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  LUID shutdown{};
  ASSERT_TRUE(LookupPrivilegeValue(nullptr, SE_SHUTDOWN_NAME, &shutdown));
  PRIVILEGE_SET asked{1, PRIVILEGE_SET_ALL_NECESSARY, {{shutdown, SE_PRIVILEGE_ENABLED}}};
  BOOL held = FALSE;
  EXPECT_TRUE(PrivilegeCheck(token, &asked, &held));
  EXPECT_TRUE(held);
  CloseHandle(token);
}

}  // namespace
