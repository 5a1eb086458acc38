// The timer rules: period writes, no queued ticks, ticks nested inside a modal loop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "ui/timer.h"
#include "tests/ui/wait_until.h"

TEST(TimerTest, StartsStoppedAndTicksAtItsPeriod) {
  Timer timer;
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  EXPECT_EQ(timer.Period(), 0);
  QTest::qWait(60);
  EXPECT_EQ(ticks, 0);
  timer.SetPeriod(20);
  EXPECT_EQ(timer.Period(), 20);
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 3; }));
}

TEST(TimerTest, ZeroAndNegativePeriodsStopIt) {
  for (int stop : {0, -5}) {
    SCOPED_TRACE(stop);
    Timer timer;
    int ticks = 0;
    timer.OnTick([&] { ++ticks; });
    timer.SetPeriod(20);
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 1; }));
    timer.SetPeriod(stop);
    EXPECT_EQ(timer.Period(), 0);
    const int stoppedAt = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, stoppedAt);
  }
}

// The thread sleeps instead of running the event loop before each write below, so the write
// always comes before the first tick is handled, however late the sleep ends.

TEST(TimerTest, WritingTheCurrentPeriodKeepsTheCountdown) {
  Timer timer;
  QElapsedTimer sinceStart;
  qint64 firstTickAt = -1;
  timer.OnTick([&] {
    if (firstTickAt < 0) firstTickAt = sinceStart.elapsed();
  });
  sinceStart.start();
  timer.SetPeriod(1600);
  QThread::msleep(800);
  const qint64 writtenAt = sinceStart.elapsed();
  timer.SetPeriod(1600);
  ASSERT_TRUE(WaitUntil([&] { return firstTickAt >= 0; }, 10000));
  // A countdown restarted by the write would tick no sooner than a full period after it.
  EXPECT_LT(firstTickAt, writtenAt + 1600);
}

TEST(TimerTest, AnotherPeriodRestartsTheCountdownFromTheWrite) {
  Timer timer;
  QElapsedTimer sinceWrite;
  qint64 firstTickAt = -1;
  timer.OnTick([&] {
    if (firstTickAt < 0) firstTickAt = sinceWrite.elapsed();
  });
  timer.SetPeriod(400);
  QThread::msleep(300);
  sinceWrite.start();
  timer.SetPeriod(1000);
  ASSERT_TRUE(WaitUntil([&] { return firstTickAt >= 0; }, 10000));
  // The old countdown would tick 100 ms after the write, the new period on the old countdown
  // 700 ms after it.
  EXPECT_GE(firstTickAt, 1000);
}

TEST(TimerTest, TicksDoNotQueueUpWhileTheThreadIsBusy) {
  constexpr int kPeriod = 20;
  Timer timer;
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  timer.SetPeriod(kPeriod);
  QThread::msleep(15 * kPeriod);  // fifteen periods pass without the event loop
  QElapsedTimer handling;
  handling.start();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // One tick for the fifteen periods, and at most one more for each period that began while the
  // events were handled, and for one that may have begun as the busy spell ended.
  EXPECT_GE(ticks, 1);
  EXPECT_LE(ticks, 2 + handling.elapsed() / kPeriod);
}

TEST(TimerTest, TickRunsNestedInsideAModalLoopOpenedByItsOwnHandler) {
  Timer timer;
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  QEventLoop* modal = nullptr;
  timer.OnTick([&] {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (depth == 1) {
      QEventLoop loop;
      modal = &loop;
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
      modal = nullptr;
    } else if (modal) {
      modal->quit();
    }
    --depth;
  });
  timer.SetPeriod(30);
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }, 15000));
  EXPECT_EQ(deepest, 2);
}

TEST(TimerTest, NoTickAfterItIsStopped) {
  Timer timer;
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  timer.SetPeriod(10);
  QThread::msleep(30);  // the tick is due ...
  timer.SetPeriod(0);   // ... and the timer is stopped before the event loop runs it
  QTest::qWait(50);
  EXPECT_EQ(ticks, 0);
}
