#pragma once
// A sound device in memory: pulls the synthesizer's output in periods of 256 frames at the pace
// of its sample rate, on a thread of its own as a sound card's driver would, and keeps the
// loudest sample it has heard.
#include <atomic>
#include <thread>

class MelodySynthesizer;

class MemorySoundDevice {
 public:
  explicit MemorySoundDevice(MelodySynthesizer& synthesizer);
  ~MemorySoundDevice();
  MemorySoundDevice(const MemorySoundDevice&) = delete;
  MemorySoundDevice& operator=(const MemorySoundDevice&) = delete;

  // The loudest sample (absolute, either channel) since the last call.
  float TakePeak();

 private:
  void Run(MelodySynthesizer& synthesizer);

  std::atomic<bool> running_{true};
  std::atomic<float> peak_{0.0f};
  std::thread thread_;
};
