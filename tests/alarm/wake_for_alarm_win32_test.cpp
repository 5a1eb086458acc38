// Waking the computer for the armed alarm under Windows: the waitable timer's calls, through
// recorders in place of CreateWaitableTimerW, SetWaitableTimer and CancelWaitableTimer that pass
// each call on to Windows and note what was asked and whether Windows took it. Runs in the zone
// of Central Europe (TZ=Europe/Berlin, which Wine gives Windows), bound as the program binds it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/computer_awake_actions.h"
#include "alarm/main_window.h"
#include "alarm/start_button.h"
#include "system/keep_awake.h"
#include "system/wake_timer.h"
#include "system/wake_timer_calls_win32.h"
#include "tests/alarm/fake_clock.h"

namespace {

using ::testing::ElementsAre;

struct Call {
  std::string what;
  int64_t dueSecondsSince1970 = 0;  // set: the due time, absolute, in UTC
  bool resume = false;              // set: wakes the computer
  bool taken = false;               // Windows returned success
  bool operator==(const Call&) const = default;
};

void PrintTo(const Call& c, std::ostream* os) {
  *os << c.what << " " << c.dueSecondsSince1970 << (c.resume ? " resume" : "") << (c.taken ? " taken" : " refused");
}

std::vector<Call> calls;

HANDLE WINAPI RecordCreate(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, LPCWSTR name) {
  const HANDLE timer = CreateWaitableTimerW(attributes, manualReset, name);
  calls.push_back({"create", 0, false, timer != nullptr});
  return timer;
}

BOOL WINAPI RecordSet(HANDLE timer, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE completion,
                      LPVOID argument, BOOL resume) {
  const BOOL taken = SetWaitableTimer(timer, due, period, completion, argument, resume);
  const int64_t seconds = due->QuadPart > 0 ? due->QuadPart / 10'000'000 - 11'644'473'600 : due->QuadPart;
  calls.push_back({"set", seconds, resume != FALSE, taken != FALSE});
  return taken;
}

BOOL WINAPI RecordCancel(HANDLE timer) {
  const BOOL taken = CancelWaitableTimer(timer);
  calls.push_back({"cancel", 0, false, taken != FALSE});
  return taken;
}

Call Set(int64_t dueSecondsSince1970) { return {"set", dueSecondsSince1970, true, true}; }
const Call kCreated{"create", 0, false, true};
const Call kCancelled{"cancel", 0, false, true};

class WakeForAlarmTest : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    createWaitableTimerW = RecordCreate;
    setWaitableTimer = RecordSet;
    cancelWaitableTimer = RecordCancel;
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
    BindComputerAwakeActions(actions, awake, *wake);
  }
  void TearDown() override {
    createWaitableTimerW = CreateWaitableTimerW;
    setWaitableTimer = SetWaitableTimer;
    cancelWaitableTimer = CancelWaitableTimer;
  }

  MainWindowControls& w() { return window->Controls(); }

  // Types the moment into the six boxes, lets the clock display take it into 标签12 and the alarm
  // timer tick once.
  void TickWithMoment(const std::vector<std::string>& parts) {
    ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3, &w().组合框4, &w().组合框5, &w().组合框6};
    for (int i = 0; i < 6; ++i) boxes[i]->SetText(parts[i]);
    ShowClock(w());
    CheckAlarm(w(), actions);
  }

  FakeClock clock{{2027, 1, 1, 12, 0, 0}};
  std::unique_ptr<MainWindow> window;
  KeepAwake awake;
  std::unique_ptr<WakeTimer> wake = std::make_unique<WakeTimer>();
  AlarmActions actions;
};

TEST_F(WakeForAlarmTest, FollowsTheMomentInUtcWhileArmedAndIsTakenBackOnPauseAndAtExit) {
  ToggleArmed(w(), actions);
  TickWithMoment({"2027", "3", "28", "1", "30", "0"});  // winter time, UTC+1
  TickWithMoment({"2027", "3", "28", "1", "30", "0"});  // the same moment asks nothing
  TickWithMoment({"2027", "3", "28", "3", "30", "0"});  // summer time, UTC+2
  TickWithMoment({"2027", "3", "28", "2", "30", "0"});  // skipped: the change of time
  TickWithMoment({"2027", "10", "31", "2", "30", "0"});  // repeated: its first time
  ToggleArmed(w(), actions);
  ToggleArmed(w(), actions);
  TickWithMoment({"2027", "10", "31", "2", "30", "0"});
  TickWithMoment({"2O27", "10", "31", "2", "30", "0"});  // no moment: nothing to wake for
  TickWithMoment({"2027", "10", "31", "2", "30", "0"});
  wake.reset();  // the program ends

  EXPECT_THAT(calls, ElementsAre(kCreated, Set(1806193800), Set(1806197400), Set(1806195600), Set(1824942600),
                                 kCancelled, Set(1824942600), kCancelled, Set(1824942600), kCancelled));
}

}  // namespace
