// The armed alarm on the real timers. The clock is stepped by the alarm timer's own ticks, so
// which ticks fall in the alarm second does not depend on how fast the machine runs them.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/alarm/alarm_fixture.h"
#include "tests/ui/wait_until.h"
#include "ui/top_level_window_qt.h"

namespace {

using Ran = std::vector<std::string>;

const std::vector<std::string> kAlarmMoment = {"2011", "12", "21", "8", "30", "2"};

// The local moment the alarm timer's tick number TICK (from 0) reads: one tick in the second
// before the alarm second 8:30:02, two ticks in it, every later tick in the second after it.
DateTimeFields MomentOfTick(int tick) {
  const int second = tick == 0 ? 1 : tick <= 2 ? 2 : 3;
  return {2011, 12, 21, 8, 30, second};
}

constexpr int kGenerousMs = 15000;

class ArmedAlarmTest : public AlarmTest {
 protected:
  // The alarm timer's tick as the program has it, on a clock that steps with the ticks.
  void CheckOnSteppedClock() {
    clock.Set(MomentOfTick(checks));
    ++checks;
    CheckAlarm(w(), actions);
  }
};

}  // namespace

TEST_F(ArmedAlarmTest, ArmedAlarmSoundsOncePerTickInItsSecondThenNeverAgain) {
  w().时钟2.OnTick([this] { CheckOnSteppedClock(); });
  w().闹铃x.SetChecked(1);
  SetAlarmMoment(kAlarmMoment);
  Find<QPushButton>("按钮2")->click();
  EXPECT_EQ(w().按钮2.Caption(), texts::暂停);
  EXPECT_EQ(w().时钟2.Period(), 500);
  ASSERT_TRUE(WaitUntil([&] { return checks >= 7; }, kGenerousMs));
  EXPECT_EQ(ran, (Ran{"alarm", "alarm"}));
  EXPECT_EQ(w().按钮2.Caption(), texts::暂停);
  EXPECT_EQ(w().时钟2.Period(), 500);
}

TEST_F(AlarmTest, TwoQuickClicksLeaveItPausedWithNoCheckBetween) {
  auto* start = Find<QPushButton>("按钮2");
  // The event loop runs between the clicks; a machine slow enough to let the first period pass
  // before the second click gets another try, as the check would then rightly have run.
  bool quick = false;
  for (int attempt = 0; attempt < 5 && !quick; ++attempt) {
    checks = 0;
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    start->click();
    QTest::qWait(100);
    quick = sinceFirst.elapsed() < 500;
    start->click();
  }
  ASSERT_TRUE(quick) << "the machine never let two clicks come within 500 ms";
  QTest::qWait(1200);
  EXPECT_EQ(w().按钮2.Caption(), texts::开始);
  EXPECT_EQ(w().时钟2.Period(), 0);
  EXPECT_EQ(checks, 0);
}

TEST_F(ArmedAlarmTest, CheckRunsNestedInsideAMessageBoxThatAnActionOpened) {
  int depth = 0;
  std::vector<int> depths;
  actions.soundAlarm = [&] {
    Record("alarm");
    depths.push_back(depth);
  };
  actions.closeProgram = [&] {
    Record("close");
    depths.push_back(depth);
    w().关闭程序x.SetChecked(0);
    QMessageBox notice(QMessageBox::NoIcon, QStringLiteral("信息："), QStringLiteral("程序：已关闭"),
                       QMessageBox::Ok, &window->Widget());
    // The user closes the box once a nested tick has found the alarm second over, or when no
    // tick has come for long.
    QElapsedTimer open;
    open.start();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &notice, [&] {
      if (checks >= 4 || open.elapsed() > kGenerousMs) notice.accept();
    });
    user.start(50);
    notice.exec();
  };
  w().时钟2.OnTick([&] {
    ++depth;
    CheckOnSteppedClock();
    --depth;
  });
  w().闹铃x.SetChecked(1);
  w().关闭程序x.SetChecked(1);
  SetAlarmMoment(kAlarmMoment);
  Find<QPushButton>("按钮2")->click();
  ASSERT_TRUE(WaitUntil([&] { return checks >= 5; }, 2 * kGenerousMs));
  // The first tick in the alarm second opens the box; the next tick, still in that second,
  // runs inside it and sounds the alarm again; the close action does not repeat.
  EXPECT_EQ(ran, (Ran{"alarm", "close", "alarm"}));
  EXPECT_EQ(depths, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
