#pragma once
// Puts a fixed local moment behind CurrentDateTime for as long as it lives.
#include "datetime/local_clock.h"

class FakeClock {
 public:
  explicit FakeClock(DateTimeFields now) : now_(now) {
    SetLocalClockSource([this] { return now_; });
  }
  ~FakeClock() { SetLocalClockSource({}); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Set(DateTimeFields now) { now_ = now; }

 private:
  DateTimeFields now_;
};
