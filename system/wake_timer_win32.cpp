// Windows: one waitable timer of the program's own, made on the first wake-up asked for, set with
// SetWaitableTimer to the moment as an absolute time in UTC with resume on, which wakes a sleeping
// computer where the power plan allows wake timers; CancelWaitableTimer takes it back, and it is
// closed at the end. A moment before 1601, which a FILETIME cannot hold, takes the timer back.
#include "system/unique_handle_win32.h"
#include "system/wake_timer_calls_win32.h"
#include "system/wake_timer_requests.h"

HANDLE(WINAPI* createWaitableTimerW)(LPSECURITY_ATTRIBUTES, BOOL, LPCWSTR) = CreateWaitableTimerW;
BOOL(WINAPI* setWaitableTimer)(HANDLE, const LARGE_INTEGER*, LONG, PTIMERAPCROUTINE, LPVOID, BOOL) = SetWaitableTimer;
BOOL(WINAPI* cancelWaitableTimer)(HANDLE) = CancelWaitableTimer;

namespace {

// A FILETIME counts 100-nanosecond ticks from 1601-01-01 00:00:00 UTC.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsBefore1970 = 11'644'473'600;

class WaitableTimerRequests : public WakeTimer::Requests {
 public:
  void WakeAt(int64_t secondsSince1970) override {
    const int64_t secondsSince1601 = secondsSince1970 + kSecondsBefore1970;
    if (secondsSince1601 <= 0) {
      Cancel();
      return;
    }
    if (!timer_) timer_ = UniqueHandle(createWaitableTimerW(nullptr, TRUE, nullptr));
    if (!timer_) return;
    // A due time above 0 is absolute; below 0 it would count from now.
    LARGE_INTEGER due{};
    due.QuadPart = secondsSince1601 * kTicksPerSecond;
    setWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, TRUE);
  }

  void Cancel() override {
    if (timer_) cancelWaitableTimer(timer_.get());
  }

 private:
  UniqueHandle timer_;
};

}  // namespace

std::unique_ptr<WakeTimer::Requests> SystemWakeTimerRequests() { return std::make_unique<WaitableTimerRequests>(); }
