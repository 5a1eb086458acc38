#include "ui/timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>

#include "system/unique_fd_linux.h"

struct Timer::Clock {
  UniqueFd fd;  // a timer file descriptor, counting the periods that have passed
  QSocketNotifier elapsed;
};

// The periods are counted by a timer file descriptor that the event loop watches, at any depth:
// a Qt timer never fires again while its own timeout is being handled, so a modal window opened
// by one tick would stop the ticks until it closed. A tick reads how many periods have passed and
// runs the handler once, however many they were.
Timer::Timer() {
  UniqueFd fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
  if (!fd) {
    qWarning("timer: no timer file descriptor; this timer will not tick");
    return;
  }
  const int descriptor = fd.get();
  clock_.reset(new Clock{std::move(fd), QSocketNotifier(descriptor, QSocketNotifier::Read)});
  clock_->elapsed.setEnabled(false);
  QObject::connect(&clock_->elapsed, &QSocketNotifier::activated, &clock_->elapsed, [this] { Elapsed(); });
}

Timer::~Timer() = default;

void Timer::SetPeriod(int milliseconds) {
  milliseconds = std::max(milliseconds, 0);
  if (milliseconds == period_) return;
  period_ = milliseconds;
  if (!clock_) return;
  const timespec period{period_ / 1000, (period_ % 1000) * 1000000L};
  const itimerspec schedule{period, period};  // all zero disarms it, and forgets passed periods
  timerfd_settime(clock_->fd.get(), 0, &schedule, nullptr);
  clock_->elapsed.setEnabled(period_ > 0);
}

void Timer::Elapsed() {
  std::uint64_t periods = 0;
  // Nothing to read when the timer was stopped or restarted since the event loop saw it due.
  if (read(clock_->fd.get(), &periods, sizeof periods) != sizeof periods) return;
  if (handler_) handler_();
}
