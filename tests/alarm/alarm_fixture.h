#pragma once
// A main window with the alarm clock's handlers wired, a fake clock and recording actions that
// behave like the real ones towards their boxes.
#include <QTest>
#include <string>
#include <vector>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/start_button.h"
#include "ui/gbk_qt.h"
#include "texts/system_texts.h"
#include "tests/alarm/fake_clock.h"
#include "tests/alarm/main_window_fixture.h"
#include "tests/alarm/recording_actions.h"

class AlarmTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    BindRecordingActions(actions, w(), ran);
    w().时钟1.OnTick([this] { ShowClock(w()); });
    w().时钟2.OnTick([this] {
      ++checks;
      CheckAlarm(w(), actions);
    });
    w().按钮2.OnClicked([this] { ToggleArmed(w(), actions); });
  }

  void Record(const std::string& what) { ran.push_back(what); }

  void SetAlarmBoxes(const std::vector<std::string>& texts) {
    ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3,
                         &w().组合框4, &w().组合框5, &w().组合框6};
    for (size_t i = 0; i < 6; ++i) boxes[i]->SetText(texts[i]);
  }

  // The alarm moment reaches 标签12 on the clock timer's tick.
  void SetAlarmMoment(const std::vector<std::string>& texts) {
    SetAlarmBoxes(texts);
    ShowClock(w());
  }

  FakeClock clock{{2011, 12, 21, 8, 29, 0}};
  AlarmActions actions;
  std::vector<std::string> ran;
  int checks = 0;
};
