#pragma once
// The main window wired as the program wires it, with the system's actions bound, a fixed clock
// and the alarm moment at that clock's second. The alarm's own action only counts its runs.
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/main_window_events.h"
#include "alarm/system_alarm_actions.h"
#include "tests/alarm/fake_clock.h"
#include "tests/alarm/main_window_fixture.h"

class SystemUiTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    BindSystemActions(actions, w());
    actions.soundAlarm = [this] { ++alarmsSounded; };
    WireMainWindowEvents(w(), actions);
  }

  // A tick of 时钟2 in the alarm second.
  void CheckInTheAlarmSecond() {
    ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3, &w().组合框4, &w().组合框5, &w().组合框6};
    const char* moment[] = {"2011", "12", "21", "8", "30", "0"};
    for (int i = 0; i < 6; ++i) boxes[i]->SetText(moment[i]);
    ShowClock(w());
    CheckAlarm(w(), actions);
  }

  // Calls `open`, and `inside` on the modal window of kind Dialog that it opens, from within that
  // window's own loop; `inside` closes it (and if it does not, it is cancelled afterwards). False
  // when no such window opened.
  template <typename Dialog>
  static bool WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& inside) {
    bool opened = false;
    const QDeadlineTimer deadline(5000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      const QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog && !deadline.hasExpired()) return;
      poll.stop();
      if (!dialog) return;
      opened = true;
      inside(*dialog);
      if (dialog && dialog->isVisible()) dialog->reject();
    });
    poll.start(10);
    open();
    return opened;
  }

  FakeClock clock{{2011, 12, 21, 8, 30, 0}};
  AlarmActions actions;
  int alarmsSounded = 0;
};
