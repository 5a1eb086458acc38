// The alarm check over the course of an arming, on a simulated computer in the zone of Central
// Europe: the true time runs on, the local clock reads it through the zone's rules and may be set
// away from it, and the elapsed clock counts the real time between ticks. Each case is a script
// of arming, ticks after so much real time, clock settings and pauses, with the actions it runs:
// on time, a skipped second within the grace, a moment passed beyond it, and each moment once per
// arming.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/main_window.h"
#include "alarm/start_button.h"
#include "datetime/local_clock.h"
#include "tests/alarm/fake_clock.h"
#include "tests/alarm/fake_elapsed_clock.h"
#include "tests/alarm/recording_actions.h"
#include "tests/case_names.h"
#include "tests/datetime/environment.h"

namespace {

using Ran = std::vector<std::string>;
using std::chrono::milliseconds;

struct Step {
  enum Kind { kArm, kPause, kTicks, kSetClock, kMoveMoment } kind;
  int64_t amount = 0;  // kTicks: real milliseconds before each tick; kSetClock, kMoveMoment: seconds
  int count = 1;       // kTicks: how many ticks
};

Step Arm() { return {Step::kArm}; }
Step Pause() { return {Step::kPause}; }
Step Ticks(int count, int64_t everyMs = 500) { return {Step::kTicks, everyMs, count}; }
Step TickAfter(int64_t ms) { return {Step::kTicks, ms, 1}; }
Step SetClock(int64_t seconds) { return {Step::kSetClock, seconds}; }
Step MoveMoment(int64_t seconds) { return {Step::kMoveMoment, seconds}; }

struct Case {
  const char* name;
  DateTimeFields moment;
  int64_t startMs;  // the true time the script starts at, from the first second the clock reads the moment
  std::vector<Step> script;
  Ran ran;  // the actions run, in order; "passed" for the notice of the moment passed
};

constexpr DateTimeFields kSummerMorning{2027, 6, 15, 8, 30, 0};
constexpr DateTimeFields kSkippedHour{2027, 3, 28, 2, 30, 0};
constexpr DateTimeFields kRepeatedHour{2027, 10, 31, 2, 30, 0};
constexpr int64_t kMinute = 60'000;

const Ran kOnTime{"run", "alarm", "alarm"};

const Case kCases[] = {
    {"OnTimeTwoTicksInTheSecond", kSummerMorning, -1200, {Arm(), Ticks(5)}, kOnTime},
    {"OneTickInTheSecond", kSummerMorning, -1200, {Arm(), TickAfter(800), TickAfter(900), TickAfter(900)},
     {"run", "alarm"}},
    {"ThreeTicksInTheSecond", kSummerMorning, -450, {Arm(), Ticks(4, 450)}, {"run", "alarm", "alarm", "alarm"}},
    {"HeldUp3sAcrossTheSecond", kSummerMorning, -1200, {Arm(), Ticks(1), TickAfter(3000), Ticks(4)},
     {"run", "alarm"}},
    {"HeldUp3sBetweenArmingAndTheFirstTick", kSummerMorning, -300, {Arm(), TickAfter(3000), Ticks(2)},
     {"run", "alarm"}},
    {"FourMinutesWithoutATick", kSummerMorning, -1200, {Arm(), Ticks(1), TickAfter(4 * kMinute), Ticks(2)},
     {"run", "alarm"}},
    {"ExactlyTheGraceWithoutATick", kSummerMorning, -1200, {Arm(), Ticks(1), TickAfter(5 * kMinute), Ticks(2)},
     {"run", "alarm"}},
    {"SixMinutesWithoutATickToldAndNothingRuns", kSummerMorning, -1200,
     {Arm(), Ticks(1), TickAfter(6 * kMinute), Ticks(2)}, {"passed"}},
    {"ToldOnceNotAgainWhenTheClockIsSetBackOverIt", kSummerMorning, -1200,
     {Arm(), Ticks(1), TickAfter(6 * kMinute), SetClock(-400), Ticks(24)}, {"passed"}},
    {"ClockSetForwardAnHourOverTheMoment", kSummerMorning, -30 * kMinute - 1200,
     {Arm(), Ticks(1), SetClock(3600), Ticks(3)}, {"run", "alarm"}},
    {"MomentInTheHourSkippedInSpring", kSkippedHour, -1200, {Arm(), Ticks(4)}, {"run", "alarm"}},
    {"MomentInTheHourRepeatedInAutumnItsFirstTimeOnly", kRepeatedHour, -1200,
     {Arm(), Ticks(5), Ticks(59, kMinute), Ticks(240)}, kOnTime},
    {"ArmedAfterTheMoment", kSummerMorning, 2000, {Arm(), Ticks(6)}, {}},
    {"ArmedAfterTheMomentThenClockSetBackOverIt", kSummerMorning, 2000,
     {Arm(), Ticks(2), SetClock(-10), Ticks(24)}, kOnTime},
    {"ClockSetBackOverTheMomentAfterItWentOff", kSummerMorning, -1200,
     {Arm(), Ticks(5), SetClock(-10), Ticks(24)}, kOnTime},
    {"ArmedAgainAfterItWentOffThenClockSetBackOverIt", kSummerMorning, -1200,
     {Arm(), Ticks(5), Pause(), SetClock(-10), Arm(), Ticks(24)}, {"run", "alarm", "alarm", "alarm", "alarm"}},
    {"NewMomentWhileArmedAfterItWentOff", kSummerMorning, -1200,
     {Arm(), Ticks(5), MoveMoment(5), Ticks(12)}, {"run", "alarm", "alarm", "alarm", "alarm"}},
};

DateTime Encoded(const DateTimeFields& f) {
  return EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).value();
}

class AlarmCheckCases : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (const char* tz = getenv("TZ")) savedTz_ = tz;
    // Windows keeps to its own zone, which the test program is started in.
    PutEnvironment("TZ", "Europe/Berlin");
    window_ = MainWindow::Build();
    ASSERT_NE(window_, nullptr);
    BindRecordingActions(actions_, w(), ran_);
    actions_.tellPassed = [this](DateTime moment) {
      ran_.push_back(moment == Encoded(moment_) ? "passed" : "passed, naming another moment");
    };
  }
  void TearDown() override {
    if (savedTz_) {
      PutEnvironment("TZ", savedTz_->c_str());
    } else {
      RemoveFromEnvironment("TZ");
    }
  }

  MainWindowControls& w() { return window_->Controls(); }

  // The six boxes hold the moment, and the clock display has put it into 标签12.
  void ShowMoment(const DateTimeFields& m) {
    moment_ = m;
    ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3, &w().组合框4, &w().组合框5, &w().组合框6};
    const int32_t parts[] = {m.year, m.month, m.day, m.hour, m.minute, m.second};
    for (int i = 0; i < 6; ++i) boxes[i]->SetText(std::to_string(parts[i]));
    ShowClock(w());
  }

  // The clocks as they read at the true time.
  void ReadClocks() {
    const int64_t trueSecond = trueMs_ >= 0 ? trueMs_ / 1000 : (trueMs_ - 999) / 1000;
    localClock_.Set(LocalFieldsAt(trueSecond + clockSetBy_));
    elapsedClock_.Set(milliseconds(trueMs_ - startMs_) + std::chrono::hours(1));
  }

  void Run(const Step& step) {
    switch (step.kind) {
      case Step::kArm:
      case Step::kPause:
        ReadClocks();
        ToggleArmed(w(), actions_);
        break;
      case Step::kTicks:
        for (int i = 0; i < step.count; ++i) {
          trueMs_ += step.amount;
          ReadClocks();
          CheckAlarm(w(), actions_);
        }
        break;
      case Step::kSetClock:
        clockSetBy_ += step.amount;
        break;
      case Step::kMoveMoment:
        ShowMoment(*DecodeDateTime(Encoded(moment_) + step.amount / 86400.0));
        break;
    }
  }

  void RunCase(const Case& c) {
    w().运行程序x.SetChecked(1);
    w().闹铃x.SetChecked(1);
    ShowMoment(c.moment);
    startMs_ = trueMs_ = FirstUtcSecondReading(Encoded(c.moment)) * 1000 + c.startMs;
    for (const Step& step : c.script) Run(step);
  }

  Ran ran_;

 private:
  std::optional<std::string> savedTz_;
  std::unique_ptr<MainWindow> window_;
  AlarmActions actions_;
  FakeClock localClock_{{2027, 1, 1, 0, 0, 0}};
  FakeElapsedClock elapsedClock_;
  DateTimeFields moment_{};
  int64_t startMs_ = 0, trueMs_ = 0, clockSetBy_ = 0;
};

TEST_P(AlarmCheckCases, RunsTheActionsOfEachMomentOncePerArmingOrTellsItPassed) {
  RunCase(GetParam());
  EXPECT_EQ(ran_, GetParam().ran);
}

INSTANTIATE_TEST_SUITE_P(Arming, AlarmCheckCases, testing::ValuesIn(kCases), kCaseName);

}  // namespace
