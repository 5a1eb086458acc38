// The alarm check, called tick by tick with a fake clock.
#include "tests/alarm/alarm_fixture.h"

using Ran = std::vector<std::string>;

namespace {

// One row: the texts of the six alarm boxes from year to second, the moment the clock then reads,
// and whether the check must sound the alarm.
struct MatchCase {
  std::vector<std::string> boxes;
  DateTimeFields now;
  bool fires;
};

}  // namespace

TEST_F(AlarmTest, FiresOnlyInTheSecondTheBoxesName) {
  // The misses pin down that nothing is corrected or rolled over: one second early or late, a
  // letter O in the year, 30 February against 2 March, and 24:00:00 against midnight of the next
  // day. Leading zeros, empty time boxes (taken as 0) and full-width GBK digits do match.
  const MatchCase cases[] = {
      {{"2011", "12", "21", "8", "30", "0"}, {2011, 12, 21, 8, 30, 0}, true},
      {{"2011", "12", "21", "8", "30", "0"}, {2011, 12, 21, 8, 30, 1}, false},
      {{"2011", "12", "21", "8", "30", "0"}, {2011, 12, 21, 8, 29, 59}, false},
      {{"2O11", "12", "21", "8", "30", "0"}, {2011, 12, 21, 8, 30, 0}, false},
      {{"2011", "12", "21", "02", "05", "09"}, {2011, 12, 21, 2, 5, 9}, true},
      {{"2011", "12", "21", "", "", ""}, {2011, 12, 21, 0, 0, 0}, true},
      {{"\xA3\xB2\xA3\xB0\xA3\xB1\xA3\xB1", "12", "21", "8", "30", "0"}, {2011, 12, 21, 8, 30, 0}, true},
      {{"2011", "2", "30", "8", "30", "0"}, {2011, 3, 2, 8, 30, 0}, false},
      {{"2011", "12", "21", "24", "0", "0"}, {2011, 12, 22, 0, 0, 0}, false},
      {{"100", "1", "1", "", "", ""}, {100, 1, 1, 0, 0, 0}, true},
  };
  // One tick serves every row, because the alarm action leaves its box ticked.
  w().闹铃x.SetChecked(1);
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.boxes[0] + "-" + c.boxes[1] + "-" + c.boxes[2] + " " + c.boxes[3]);
    ran.clear();
    clock.Set(c.now);
    // Also runs ShowClock, which carries this row's texts into 标签12; setting the boxes alone would
    // leave the previous row's moment there.
    SetAlarmMoment(c.boxes);
    CheckAlarm(w(), actions);
    EXPECT_EQ(ran, c.fires ? Ran{"alarm"} : Ran{});
  }
}

TEST_F(AlarmTest, TickedActionsRunInTheirFixedOrderAndRepeatWhileTicked) {
  for (CheckBox* box : {&w().运行程序x, &w().关机x, &w().重启x, &w().闹铃x, &w().关闭程序x}) {
    box->SetChecked(1);
  }
  clock.Set({2011, 12, 21, 8, 30, 0});
  SetAlarmMoment({"2011", "12", "21", "8", "30", "0"});
  CheckAlarm(w(), actions);
  EXPECT_EQ(ran, (Ran{"run", "shutdown", "restart", "alarm", "close"}));
  ran.clear();
  CheckAlarm(w(), actions);  // a second tick in the same second
  // The run and close actions untick their own boxes, so the second check finds only the other
  // three ticked.
  EXPECT_EQ(ran, (Ran{"shutdown", "restart", "alarm"}));
  EXPECT_EQ(w().运行程序x.Checked(), 0);
  EXPECT_EQ(w().关闭程序x.Checked(), 0);
  EXPECT_EQ(w().闹铃x.Checked(), 1);
}

TEST_F(AlarmTest, EachActionReadsItsBoxAtItsTurn) {
  w().运行程序x.SetChecked(1);
  // Replaces the action bound in SetUp, so it has to untick its own box too. Had the check read
  // all boxes before running anything, "alarm" would be missing from the result.
  actions.runProgram = [this] {
    w().运行程序x.SetChecked(0);
    w().闹铃x.SetChecked(1);  // ticked while an earlier action runs: counts at its own turn
    Record("run");
  };
  clock.Set({2011, 12, 21, 8, 30, 0});
  SetAlarmMoment({"2011", "12", "21", "8", "30", "0"});
  CheckAlarm(w(), actions);
  EXPECT_EQ(ran, (Ran{"run", "alarm"}));
}

TEST_F(AlarmTest, MomentPassedNeverFiresUntilTheClockIsSetBack) {
  w().闹铃x.SetChecked(1);
  w().关闭程序x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "30", "0"});
  // Seconds 1 to 29 all lie after the moment, so a check that comes late does not catch up.
  for (int second = 1; second < 30; ++second) {
    clock.Set({2011, 12, 21, 8, 30, second});
    CheckAlarm(w(), actions);
  }
  EXPECT_EQ(ran, Ran{});
  clock.Set({2011, 12, 21, 8, 30, 0});
  CheckAlarm(w(), actions);
  CheckAlarm(w(), actions);
  clock.Set({2011, 12, 21, 8, 30, 0});  // set back across the moment once more
  CheckAlarm(w(), actions);
  // Three checks at second 0: the first gives "alarm" and "close", and the other two only "alarm",
  // as 关闭程序x is unticked by then. The check keeps no memory of having fired.
  EXPECT_EQ(ran, (Ran{"alarm", "close", "alarm", "alarm"}));
}

TEST_F(AlarmTest, StartButtonArmsAndPausesAndOnlyThePauseSilencesTheAlarm) {
  actions.silenceAlarm = [this] { Record("silence"); };
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ToggleArmed(w(), actions);
    EXPECT_EQ(w().按钮2.Caption(), texts::暂停);
    EXPECT_EQ(w().时钟2.Period(), 500);
    // RAN is not cleared between rounds, so it holds one "silence" per pause so far: in round 2,
    // one after arming and two after pausing.
    EXPECT_EQ(ran, Ran(round - 1, "silence"));
    ToggleArmed(w(), actions);
    EXPECT_EQ(w().按钮2.Caption(), texts::开始);
    EXPECT_EQ(w().时钟2.Period(), 0);
    EXPECT_EQ(ran, Ran(round, "silence"));
  }
}

TEST_F(AlarmTest, ComputerIsKeptAwakeFromEachArmingToThePauseAfterItAndNotByTheAlarmSecond) {
  actions.keepAwake = [this] { Record("awake"); };
  actions.letSleep = [this] { Record("sleep"); };
  w().闹铃x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "30", "0"});
  clock.Set({2011, 12, 21, 8, 30, 0});
  ToggleArmed(w(), actions);
  CheckAlarm(w(), actions);
  ToggleArmed(w(), actions);
  ToggleArmed(w(), actions);
  // The check in the alarm second adds "alarm" but no "sleep"; that comes from the pause, and the
  // second arming asks for "awake" anew.
  EXPECT_EQ(ran, (Ran{"awake", "alarm", "sleep", "awake"}));
}
