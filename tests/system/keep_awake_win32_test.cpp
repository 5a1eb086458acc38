// Keeping the computer awake under Windows, through a recorder in place of SetThreadExecutionState
// (Wine's own tells nothing about what was asked).
#include <windows.h>

#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "system/keep_awake.h"
#include "system/keep_awake_call_win32.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr EXECUTION_STATE kHeld = ES_CONTINUOUS | ES_SYSTEM_REQUIRED;
constexpr EXECUTION_STATE kLetGo = ES_CONTINUOUS;

// Each state asked for, with the thread that asked.
std::vector<std::pair<EXECUTION_STATE, DWORD>> asked;

EXECUTION_STATE WINAPI Record(EXECUTION_STATE state) {
  asked.emplace_back(state, GetCurrentThreadId());
  return ES_CONTINUOUS;
}

class KeepAwakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    asked.clear();
    setThreadExecutionState = Record;
  }
  void TearDown() override { setThreadExecutionState = real_; }

  decltype(setThreadExecutionState) const real_ = setThreadExecutionState;
  const DWORD thread_ = GetCurrentThreadId();
};

TEST_F(KeepAwakeTest, HoldsOnTheCallingThreadOnceUntilLetGoAndAgainUntilTheEnd) {
  {
    KeepAwake awake;
    awake.Hold();
    awake.Hold();
    awake.LetGo();
    awake.LetGo();
    awake.Hold();
  }

  EXPECT_THAT(asked, ElementsAre(std::pair(kHeld, thread_), std::pair(kLetGo, thread_), std::pair(kHeld, thread_),
                                 std::pair(kLetGo, thread_)));
}

TEST_F(KeepAwakeTest, NeverHeldAsksNothing) {
  {
    KeepAwake awake;
    awake.LetGo();
  }

  EXPECT_THAT(asked, IsEmpty());
}

}  // namespace
