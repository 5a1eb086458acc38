// Linux: a desktop program has no way to wake a suspended computer (the real-time clock's alarm
// and the wake-up timers need privileges no desktop session grants), so nothing is asked. While
// the alarm is armed, KeepAwake keeps the computer from suspending on its own instead.
#include "system/wake_timer_requests.h"

namespace {

class NoWakeRequests : public WakeTimer::Requests {
 public:
  void WakeAt(int64_t) override {}
  void Cancel() override {}
};

}  // namespace

std::unique_ptr<WakeTimer::Requests> SystemWakeTimerRequests() { return std::make_unique<NoWakeRequests>(); }
