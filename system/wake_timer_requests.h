// What WakeTimer asks of the system: a wake-up at a UTC second, in place of the one before, and
// taking it back, made in the order called.
#pragma once

#include <cstdint>
#include <memory>

#include "system/wake_timer.h"

class WakeTimer::Requests {
 public:
  virtual ~Requests() = default;
  virtual void WakeAt(int64_t secondsSince1970) = 0;
  virtual void Cancel() = 0;
};

// This platform's requests.
std::unique_ptr<WakeTimer::Requests> SystemWakeTimerRequests();
