// The timer's period rules on Win32's thread timers.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/ui/run_messages_win32.h"
#include "ui/timer.h"

namespace {

// Handles the thread's messages for `milliseconds`; the time of the first tick, or -1.
class TickClock {
 public:
  explicit TickClock(Timer& timer) : start_(GetTickCount64()) {
    timer.OnTick([this] {
      if (firstTick_ < 0) firstTick_ = static_cast<long long>(GetTickCount64() - start_);
    });
  }
  long long FirstTick() const { return firstTick_; }
  void Run(int milliseconds) { RunMessagesFor(milliseconds); }

 private:
  ULONGLONG start_;
  long long firstTick_ = -1;
};

TEST(TimerWin32Test, NegativeAndZeroPeriodsStopTheTimer) {
  for (int stop : {0, -5}) {
    SCOPED_TRACE(stop);
    Timer timer;
    TickClock clock(timer);
    timer.SetPeriod(50);
    timer.SetPeriod(stop);
    EXPECT_EQ(timer.Period(), 0);
    clock.Run(300);
    EXPECT_EQ(clock.FirstTick(), -1);
  }
}

TEST(TimerWin32Test, WritingTheCurrentPeriodKeepsTheCountdown) {
  Timer timer;
  TickClock clock(timer);
  timer.SetPeriod(400);
  clock.Run(200);
  timer.SetPeriod(400);
  clock.Run(600);
  ASSERT_GE(clock.FirstTick(), 0);
  // A restarted countdown would tick 600 ms after the start.
  EXPECT_LT(clock.FirstTick(), 580);
}

TEST(TimerWin32Test, ANewPeriodTicksOneFullPeriodAfterTheWrite) {
  Timer timer;
  TickClock clock(timer);
  timer.SetPeriod(400);
  clock.Run(200);
  timer.SetPeriod(300);
  EXPECT_EQ(timer.Period(), 300);
  clock.Run(700);
  ASSERT_GE(clock.FirstTick(), 0);
  EXPECT_GE(clock.FirstTick(), 490);
}

}  // namespace
