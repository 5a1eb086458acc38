#include "ui/timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>

// The periods are counted by a timer file descriptor that the event loop watches, at any depth:
// a Qt timer never fires again while its own timeout is being handled, so a modal window opened
// by one tick would stop the ticks until it closed. A tick reads how many periods have passed and
// runs the handler once, however many they were.
Timer::Timer() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (!fd_) {
    qWarning("timer: no timer file descriptor; this timer will not tick");
    return;
  }
  elapsed_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
  elapsed_->setEnabled(false);
  QObject::connect(elapsed_.get(), &QSocketNotifier::activated, elapsed_.get(), [this] { Elapsed(); });
}

Timer::~Timer() = default;

void Timer::SetPeriod(int milliseconds) {
  milliseconds = std::max(milliseconds, 0);
  if (milliseconds == period_) return;
  period_ = milliseconds;
  if (!fd_) return;
  const timespec period{period_ / 1000, (period_ % 1000) * 1000000L};
  const itimerspec schedule{period, period};  // all zero disarms it, and forgets passed periods
  timerfd_settime(fd_.get(), 0, &schedule, nullptr);
  elapsed_->setEnabled(period_ > 0);
}

void Timer::Elapsed() {
  std::uint64_t periods = 0;
  // Nothing to read when the timer was stopped or restarted since the event loop saw it due.
  if (read(fd_.get(), &periods, sizeof periods) != sizeof periods) return;
  if (handler_) handler_();
}
