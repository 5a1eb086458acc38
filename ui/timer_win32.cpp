#include "ui/timer.h"

#include <windows.h>

#include <algorithm>
#include <map>

// The periods are counted by a thread timer, whose ticks every message loop of the thread
// dispatches: the program's own, a modal window's, a message box's and a common dialog's. The
// system makes a tick only when the thread's queue holds nothing else, one however many periods
// have passed.
struct Timer::Clock {
  UINT_PTR id = 0;
};

namespace {

std::map<UINT_PTR, Timer*>& RunningTimers() {
  static std::map<UINT_PTR, Timer*> timers;
  return timers;
}

}  // namespace

Timer::Timer() : clock_(std::make_unique<Clock>()) {}

Timer::~Timer() { SetPeriod(0); }

void Timer::SetPeriod(int milliseconds) {
  milliseconds = std::max(milliseconds, 0);
  if (milliseconds == period_) return;
  period_ = milliseconds;
  if (clock_->id) {
    KillTimer(nullptr, clock_->id);
    RunningTimers().erase(clock_->id);
    clock_->id = 0;
  }
  if (period_ == 0) return;
  clock_->id = SetTimer(nullptr, 0, static_cast<UINT>(period_), [](HWND, UINT, UINT_PTR id, DWORD) {
    const auto timer = RunningTimers().find(id);
    if (timer != RunningTimers().end()) timer->second->Elapsed();
  });
  if (clock_->id) RunningTimers()[clock_->id] = this;
}

void Timer::Elapsed() {
  if (handler_) handler_();
}
