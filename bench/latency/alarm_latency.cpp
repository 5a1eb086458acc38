// How late the alarm goes off: arms 20 alarms a few seconds ahead on the real clock and the real
// timers, each armed at another point of the second, and prints for each the milliseconds from
// the start of the alarm second to the moment the alarm action runs, which may fall in a later
// second when the machine held the program up (it then goes off at the first check after its
// second); then how many went off over a second late and how many never did. An alarm is given
// 30 s before it counts as missed. The main window is shown, and armed and paused by clicks on its
// start button. Run it beside a load, such as `stress-ng --cpu 8`, to see the lag under it.
//   build/bench/latency/alarm_latency [ALARMS]
//   build-windows/bench/under_wine build-windows/bench/latency/alarm_latency.exe [ALARMS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/main_window.h"
#include "alarm/start_button.h"
#include "bench/desktop/bench_desktop.h"
#include "datetime/integer_text.h"
#include "datetime/local_clock.h"

namespace {

using Clock = std::chrono::system_clock;

constexpr int kMissedAfterMs = 30000;

// The six alarm boxes set to the local moment `ahead` seconds from now; returns that moment.
Clock::time_point SetMomentAhead(MainWindowControls& w, int ahead) {
  const time_t moment = Clock::to_time_t(Clock::now()) + ahead;
  const DateTimeFields local = LocalFieldsAt(moment);
  w.组合框1.SetText(IntegerToText(local.year));
  w.组合框2.SetText(IntegerToText(local.month));
  w.组合框3.SetText(IntegerToText(local.day));
  w.组合框4.SetText(IntegerToText(local.hour));
  w.组合框5.SetText(IntegerToText(local.minute));
  w.组合框6.SetText(IntegerToText(local.second));
  return Clock::from_time_t(moment);
}

}  // namespace

int main(int argc, char** argv) {
  BenchApplication application(argc, argv, BenchApplication::Windows::kOffscreen);
  const int alarms = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  auto window = MainWindow::Build();
  MainWindowControls& w = window->Controls();

  std::vector<int> latencies;
  bool sounded = false;
  Clock::time_point moment;
  AlarmActions actions;
  actions.soundAlarm = [&] {
    if (sounded) return;
    sounded = true;
    latencies.push_back(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - moment).count()));
  };
  w.时钟1.OnTick([&] { ShowClock(w); });
  w.时钟2.OnTick([&] { CheckAlarm(w, actions); });
  w.按钮2.OnClicked([&] { ToggleArmed(w, actions); });
  w.闹铃x.SetChecked(1);
  w.时钟1.SetPeriod(1000);

  ShowOnScreen(window->Widget());

  std::mt19937 random(12345);
  int missed = 0;
  for (int i = 0; i < alarms; ++i) {
    Wait(std::uniform_int_distribution<int>(0, 999)(random));
    sounded = false;
    moment = SetMomentAhead(w, 3);
    ClickButton(window->Widget(), "按钮2");  // arm
    // Paused only once the alarm second is over, so that the next arming cannot fall in it.
    Wait(4200);
    while (!sounded && Clock::now() - moment < std::chrono::milliseconds(kMissedAfterMs)) Wait(100);
    ClickButton(window->Widget(), "按钮2");  // pause
    if (!sounded) ++missed;
    std::printf("alarm %2d: %s\n", i + 1,
                sounded ? (std::to_string(latencies.back()) + " ms after its second began").c_str() : "missed");
    std::fflush(stdout);
  }
  std::sort(latencies.begin(), latencies.end());
  if (!latencies.empty()) {
    const auto late = std::ranges::count_if(latencies, [](int ms) { return ms >= 1000; });
    std::printf("median %d ms, maximum %d ms, over a second late %d, missed %d of %d\n",
                latencies[latencies.size() / 2], latencies.back(), static_cast<int>(late), missed, alarms);
  }
  return missed == 0 ? 0 : 1;
}
