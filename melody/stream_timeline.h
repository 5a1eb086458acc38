// The times of a stream's events: each delta counts ticks of the latest tempo change
// (500,000 microseconds per quarter note before the first one) at the stream's division.
#pragma once

#include <algorithm>
#include <cstdint>

class StreamTimeline {
 public:
  static constexpr std::uint32_t kDefaultTempo = 500'000;

  explicit StreamTimeline(std::uint16_t division)
      : division_(std::max<std::uint16_t>(division, 1)) {}

  // The time of an event `delta` ticks after the one before, in microseconds from the start.
  std::uint64_t Advance(std::uint32_t delta) {
    ticksAtTempo_ += delta;
    return Now();
  }

  // From now on a quarter note lasts `microsPerQuarter`.
  void SetTempo(std::uint32_t microsPerQuarter) {
    tempoStart_ = Now();
    ticksAtTempo_ = 0;
    tempo_ = microsPerQuarter;
  }

  std::uint64_t Now() const { return tempoStart_ + ticksAtTempo_ * tempo_ / division_; }

 private:
  std::uint64_t division_;
  std::uint64_t tempo_ = kDefaultTempo;
  std::uint64_t tempoStart_ = 0;
  std::uint64_t ticksAtTempo_ = 0;
};
