// How late in its second the alarm goes off: arms 20 alarms a few seconds ahead on the real
// clock and the real timers, each armed at another point of the second, and prints for each the
// milliseconds from the start of the alarm second to the moment the alarm action runs.
//   build/bench/alarm_latency [ALARMS]
#include <QApplication>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/start_button.h"
#include "alarm/main_window.h"
#include "datetime/integer_text.h"
#include "ui/top_level_window_qt.h"

namespace {

using Clock = std::chrono::system_clock;

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

int MillisecondsIntoSecond(Clock::time_point t) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000);
}

// The six alarm boxes set to the local moment `ahead` seconds from now.
void SetMomentAhead(MainWindowControls& w, int ahead) {
  const std::time_t moment = Clock::to_time_t(Clock::now()) + ahead;
  std::tm local{};
  localtime_r(&moment, &local);
  w.组合框1.SetText(IntegerToText(local.tm_year + 1900));
  w.组合框2.SetText(IntegerToText(local.tm_mon + 1));
  w.组合框3.SetText(IntegerToText(local.tm_mday));
  w.组合框4.SetText(IntegerToText(local.tm_hour));
  w.组合框5.SetText(IntegerToText(local.tm_min));
  w.组合框6.SetText(IntegerToText(local.tm_sec));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int alarms = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  auto window = MainWindow::Build();
  MainWindowControls& w = window->Controls();

  std::vector<int> latencies;
  bool sounded = false;
  AlarmActions actions;
  actions.soundAlarm = [&] {
    if (sounded) return;
    sounded = true;
    latencies.push_back(MillisecondsIntoSecond(Clock::now()));
  };
  w.时钟1.OnTick([&] { ShowClock(w); });
  w.时钟2.OnTick([&] { CheckAlarm(w, actions); });
  w.按钮2.OnClicked([&] { ToggleArmed(w, actions); });
  w.闹铃x.SetChecked(1);
  w.时钟1.SetPeriod(1000);

  std::mt19937 random(12345);
  int missed = 0;
  auto* start = window->Widget().findChild<QPushButton*>(QStringLiteral("按钮2"));
  for (int i = 0; i < alarms; ++i) {
    Wait(std::uniform_int_distribution<int>(0, 999)(random));
    sounded = false;
    SetMomentAhead(w, 3);
    start->click();  // arm
    Wait(4200);
    start->click();  // pause
    if (!sounded) ++missed;
    std::printf("alarm %2d: %s\n", i + 1,
                sounded ? (std::to_string(latencies.back()) + " ms into its second").c_str() : "missed");
  }
  std::sort(latencies.begin(), latencies.end());
  if (!latencies.empty()) {
    std::printf("median %d ms, maximum %d ms, missed %d of %d\n", latencies[latencies.size() / 2],
                latencies.back(), missed, alarms);
  }
  return missed == 0 ? 0 : 1;
}
