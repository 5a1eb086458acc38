/*
 * Plays the melody players' streams through one synthesizer rendered to memory and judges them by
 * the loudest sample heard. Start must succeed before Opener, TakeRoundCheck or AfterBothStopped
 * is called, since these dereference the synthesizer or the device that it creates. Taking the
 * peak also starts a new measurement, so each reading covers just the time since the one before.
 */
#include <cstdio>
#include <vector>

#include "bench/desktop/bench_desktop.h"
#include "bench/soak/memory_sound_device.h"
#include "bench/soak/soak_sound.h"
#include "synth/melody_synthesizer.h"

namespace {
constexpr float kAudible = 1e-3f;  // -60 dBFS
}

struct SoakSound::Output {
  std::vector<std::string> soundFonts = MelodySynthesizer::StandardSoundFonts();
  std::unique_ptr<MelodySynthesizer> synthesizer;
  // Declared after the synthesizer so that it is destroyed first: its thread pulls from the
  // synthesizer.
  std::unique_ptr<MemorySoundDevice> device;
};

SoakSound::SoakSound() : output_(std::make_unique<Output>()) {}
SoakSound::~SoakSound() = default;

const char* SoakSound::Options() { return " [--soundfont FILE]"; }

bool SoakSound::TakeOption(const std::string& flag, const char* value) {
  if (flag != "--soundfont") return false;
  output_->soundFonts = {value};
  return true;
}

bool SoakSound::Start() {
  MelodySynthesizer::Options options;
  options.soundFonts = output_->soundFonts;
  options.toSoundDevice = false;
  output_->synthesizer = std::make_unique<MelodySynthesizer>(options);
  if (output_->synthesizer->WaitUntilLoaded() != MelodySynthesizer::State::kReady) {
    std::fprintf(stderr, "soak: no SoundFont could be loaded\n");
    return false;
  }
  output_->device = std::make_unique<MemorySoundDevice>(*output_->synthesizer);
  return true;
}

MidiStreamOpener SoakSound::Opener() {
  // The opener holds a reference to the synthesizer, so it must not be called once this SoakSound
  // is gone.
  return [&synthesizer = *output_->synthesizer](std::uint16_t division,
                                                 MidiOutputStream::BlockDone done) {
    return synthesizer.OpenStream(division, std::move(done));
  };
}

const char* SoakSound::RoundCheck() { return "melody heard"; }

bool SoakSound::TakeRoundCheck() { return output_->device->TakePeak() > kAudible; }

SoakSound::Silence SoakSound::AfterBothStopped() {
  Wait(100);
  const int voices = output_->synthesizer->SoundingVoices();
  Wait(2000);  // the reverb's tail dies away
  // Discards the peak gathered while the tail faded, so that the next reading covers the last 500
  // ms alone.
  output_->device->TakePeak();
  Wait(500);
  const float peak = output_->device->TakePeak();
  char figures[80];
  std::snprintf(figures, sizeof figures, "%d voices sounding, loudest sample %.2g", voices, peak);
  return {figures, voices == 0 && peak <= kAudible};
}
