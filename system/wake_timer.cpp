/*
 * Keeps the moment last asked for in due_, so that a repeated moment, or a Cancel with nothing
 * asked, does not reach requests_.
 */
#include "system/wake_timer.h"

#include "system/wake_timer_requests.h"

WakeTimer::WakeTimer() : requests_(SystemWakeTimerRequests()) {}

WakeTimer::~WakeTimer() { Cancel(); }

void WakeTimer::WakeAt(int64_t secondsSince1970) {
  if (due_ == secondsSince1970) return;
  due_ = secondsSince1970;
  requests_->WakeAt(secondsSince1970);
}

void WakeTimer::Cancel() {
  if (!due_) return;
  due_.reset();
  requests_->Cancel();
}
