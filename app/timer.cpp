#include "app/timer.h"

#include <QTimer>
#include <algorithm>

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Elapsed(); });
}

Timer::~Timer() = default;

void Timer::SetPeriod(int milliseconds) {
  milliseconds = std::max(milliseconds, 0);
  if (milliseconds == period_) return;
  timer_->stop();
  period_ = milliseconds;
  ++generation_;
  tickWaiting_ = false;
  if (period_ > 0) timer_->start(period_);
}

// Qt never lets a timer fire again while its own timeout is being handled, so the handler runs
// from the event queue instead: a modal loop that it opens then still sees the following ticks.
void Timer::Elapsed() {
  if (tickWaiting_) return;
  tickWaiting_ = true;
  QMetaObject::invokeMethod(
      timer_.get(),
      [this, generation = generation_] {
        if (generation != generation_) return;
        tickWaiting_ = false;
        if (handler_) handler_();
      },
      Qt::QueuedConnection);
}
