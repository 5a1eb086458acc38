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

TEST(TimerTest, WritingTheCurrentPeriodKeepsTheCountdown) {
  Timer timer;
  QElapsedTimer sinceStart;
  qint64 firstTickAt = -1;
  timer.OnTick([&] {
    if (firstTickAt < 0) firstTickAt = sinceStart.elapsed();
  });
  sinceStart.start();
  timer.SetPeriod(400);
  QTest::qWait(200);
  timer.SetPeriod(400);
  ASSERT_TRUE(WaitUntil([&] { return firstTickAt >= 0; }));
  // A restart at 200 ms would put the first tick at 600 ms.
  EXPECT_LT(firstTickAt, 560);
}

TEST(TimerTest, AnotherPeriodRestartsTheCountdownFromTheWrite) {
  Timer timer;
  QElapsedTimer sinceWrite;
  qint64 firstTickAt = -1;
  timer.OnTick([&] {
    if (firstTickAt < 0) firstTickAt = sinceWrite.elapsed();
  });
  timer.SetPeriod(100);
  QTest::qWait(60);
  sinceWrite.start();
  timer.SetPeriod(250);
  ASSERT_TRUE(WaitUntil([&] { return firstTickAt >= 0; }));
  EXPECT_GE(firstTickAt, 250);
}

TEST(TimerTest, TicksDoNotQueueUpWhileTheThreadIsBusy) {
  Timer timer;
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  timer.SetPeriod(20);
  QThread::msleep(300);  // fifteen periods pass without the event loop
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, TickRunsNestedInsideAModalLoopOpenedByItsOwnHandler) {
  Timer timer;
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  timer.OnTick([&] {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (depth == 1) {
      QEventLoop modal;
      QTimer::singleShot(200, &modal, &QEventLoop::quit);
      modal.exec();
    }
    --depth;
  });
  timer.SetPeriod(30);
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 4; }));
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
