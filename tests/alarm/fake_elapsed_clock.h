#pragma once
// Puts a fixed elapsed time behind CurrentElapsedTime for as long as it lives.
#include "datetime/elapsed_clock.h"

class FakeElapsedClock {
 public:
  FakeElapsedClock() { SetElapsedClockSource([this] { return now_; }); }
  ~FakeElapsedClock() { SetElapsedClockSource({}); }
  FakeElapsedClock(const FakeElapsedClock&) = delete;
  FakeElapsedClock& operator=(const FakeElapsedClock&) = delete;

  void Set(ElapsedTime now) { now_ = now; }

 private:
  ElapsedTime now_{};
};
