// The timer's period rules on Win32's thread timers.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/ui/run_messages_win32.h"
#include "ui/timer.h"

namespace {

// The time of the timer's first tick, in milliseconds since the clock was made, or -1.
class TickClock {
 public:
  explicit TickClock(Timer& timer) : start_(GetTickCount64()) {
    timer.OnTick([this] {
      if (firstTick_ < 0) firstTick_ = Now();
    });
  }
  long long Now() const { return static_cast<long long>(GetTickCount64() - start_); }
  long long FirstTick() const { return firstTick_; }
  void Run(int milliseconds) { RunMessagesFor(milliseconds); }
  bool RunUntilTick(int limitMs) {
    return RunMessagesUntil([this] { return firstTick_ >= 0; }, limitMs);
  }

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

// The thread sleeps instead of handling its messages before each write below, so the write
// always comes before the first tick is handled, however late the sleep ends.

TEST(TimerWin32Test, WritingTheCurrentPeriodKeepsTheCountdown) {
  Timer timer;
  TickClock clock(timer);
  timer.SetPeriod(1600);
  Sleep(800);
  const long long writtenAt = clock.Now();
  timer.SetPeriod(1600);
  ASSERT_TRUE(clock.RunUntilTick(10000));
  // A countdown restarted by the write would tick no sooner than a full period after it.
  EXPECT_LT(clock.FirstTick(), writtenAt + 1600);
}

TEST(TimerWin32Test, ANewPeriodTicksOneFullPeriodAfterTheWrite) {
  Timer timer;
  TickClock clock(timer);
  timer.SetPeriod(400);
  Sleep(300);
  const long long writtenAt = clock.Now();
  timer.SetPeriod(1000);
  EXPECT_EQ(timer.Period(), 1000);
  ASSERT_TRUE(clock.RunUntilTick(10000));
  // The old countdown would tick 100 ms after the write, the new period on the old countdown
  // 700 ms after it; the tick count moves in steps of up to 16 ms.
  EXPECT_GE(clock.FirstTick() - writtenAt, 1000 - 16);
}

}  // namespace
