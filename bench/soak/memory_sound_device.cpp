/*
 * A thread renders the synthesizer at a sound card's pace, drops the samples, and keeps their
 * loudest level until TakePeak collects it.
 */
#include "bench/soak/memory_sound_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "synth/melody_synthesizer.h"

namespace {

constexpr int kPeriodFrames = 256;

float Loudest(const std::vector<float>& samples) {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  return loudest;
}

}  // namespace

MemorySoundDevice::MemorySoundDevice(MelodySynthesizer& synthesizer)
    : thread_([this, &synthesizer] { Run(synthesizer); }) {}

MemorySoundDevice::~MemorySoundDevice() {
  // Cleared before the join, or Run would never leave its loop.
  running_ = false;
  thread_.join();
}

float MemorySoundDevice::TakePeak() { return peak_.exchange(0.0f); }

void MemorySoundDevice::Run(MelodySynthesizer& synthesizer) {
  using Clock = std::chrono::steady_clock;
  // At 44100 Hz, 256 frames last about 5.8 ms.
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(double(kPeriodFrames) / synthesizer.SampleRate()));
  std::vector<float> left(kPeriodFrames), right(kPeriodFrames);
  auto next = Clock::now();
  while (running_) {
    synthesizer.Render(left, right);
    const float loudest = std::max(Loudest(left), Loudest(right));
    float heard = peak_.load();
    // A failed exchange reloads heard, so the comparison repeats against the current peak.
    while (loudest > heard && !peak_.compare_exchange_weak(heard, loudest)) {
    }
    // Stepping from the previous deadline keeps render time from accumulating as drift.
    next += period;
    std::this_thread::sleep_until(next);
  }
}
