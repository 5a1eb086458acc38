// The armed alarm on the real timers, with a clock that moves with real time.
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

// Local seconds that start 250 ms off the test's start, so that the alarm timer's ticks, every
// 500 ms from the click, fall well inside the seconds rather than on their edges.
class MovingClock {
 public:
  MovingClock() {
    elapsed_.start();
    SetLocalClockSource([this] { return Now(); });
  }
  ~MovingClock() { SetLocalClockSource({}); }
  DateTimeFields Now() const {
    const int second = static_cast<int>((elapsed_.elapsed() + 250) / 1000);
    return {2011, 12, 21, 8, 30, second};
  }

 private:
  QElapsedTimer elapsed_;
};

}  // namespace

TEST_F(AlarmTest, ArmedAlarmSoundsOncePerTickInItsSecondThenNeverAgain) {
  MovingClock moving;
  w().闹铃x.SetChecked(1);
  SetAlarmBoxes({"2011", "12", "21", "8", "30", "2"});
  w().时钟1.SetPeriod(1000);
  Find<QPushButton>("按钮2")->click();
  QTest::qWait(4000);
  EXPECT_EQ(ran, (Ran{"alarm", "alarm"}));
  EXPECT_EQ(w().按钮2.Caption(), texts::暂停);
  EXPECT_EQ(w().时钟2.Period(), 500);
  EXPECT_GE(checks, 7);
}

TEST_F(AlarmTest, TwoQuickClicksLeaveItPausedWithNoCheckBetween) {
  auto* start = Find<QPushButton>("按钮2");
  start->click();
  QTest::qWait(300);
  start->click();
  QTest::qWait(800);
  EXPECT_EQ(w().按钮2.Caption(), texts::开始);
  EXPECT_EQ(w().时钟2.Period(), 0);
  EXPECT_EQ(checks, 0);
}

TEST_F(AlarmTest, CheckRunsNestedInsideAMessageBoxThatAnActionOpened) {
  MovingClock moving;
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
    QTimer::singleShot(1200, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    QMessageBox notice(QMessageBox::NoIcon, QStringLiteral("信息："), QStringLiteral("程序：已关闭"),
                       QMessageBox::Ok, &window->Widget());
    notice.exec();
  };
  w().时钟2.OnTick([&] {
    ++checks;
    ++depth;
    CheckAlarm(w(), actions);
    --depth;
  });
  w().闹铃x.SetChecked(1);
  w().关闭程序x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "30", "2"});
  w().时钟1.SetPeriod(1000);
  Find<QPushButton>("按钮2")->click();
  ASSERT_TRUE(WaitUntil([&] { return moving.Now().second >= 4; }, 6000));
  // The first tick in the alarm second opens the box; the next tick, still in that second,
  // runs inside it and sounds the alarm again; the close action does not repeat.
  EXPECT_EQ(ran, (Ran{"alarm", "close", "alarm"}));
  EXPECT_EQ(depths, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
