// The melody synthesizer on FluidSynth: starting its threads, opening streams, and what it tells
// about itself.
#include <algorithm>

#include "synth/fluidsynth_synthesizer.h"
#include "synth/midi_stream_fluidsynth.h"

using melody_fluidsynth::SynthStream;

// The device keeper itself waits for loading to end, so this blocks until the loader is done.
// `ending` is set under the mutex so that the keeper cannot miss it between its check and its
// wait.
MelodySynthesizer::Impl::~Impl() {
  {
    std::lock_guard lock(mutex);
    ending = true;
  }
  deviceWanted.notify_all();
  if (deviceKeeper.joinable()) deviceKeeper.join();
  if (loader.joinable()) loader.join();
  // The driver goes first, because its callback renders from the synth; the settings both were
  // made from go last.
  if (driver) fluid->delete_fluid_audio_driver(driver);
  if (synth) fluid->delete_fluid_synth(synth);
  if (settings) fluid->delete_fluid_settings(settings);
}

std::vector<std::string> MelodySynthesizer::StandardSoundFonts() {
  return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}

MelodySynthesizer::MelodySynthesizer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

MelodySynthesizer::~MelodySynthesizer() = default;

void MelodySynthesizer::StartLoading() {
  auto expected = State::kNotStarted;
  // Only the caller that moves the state off kNotStarted starts the threads. The state changes
  // first: a keeper that still saw kNotStarted would not wait for loading and would end for good.
  if (!impl_->state.compare_exchange_strong(expected, State::kLoading)) return;
  impl_->loader = std::thread([impl = impl_.get()] { impl->Load(); });
  impl_->deviceKeeper = std::thread([impl = impl_.get()] { impl->KeepSoundDevice(); });
}

MelodySynthesizer::State MelodySynthesizer::WaitUntilLoaded() {
  StartLoading();
  std::unique_lock lock(impl_->loadedMutex);
  impl_->loaded.wait(lock, [this] { return impl_->state != State::kLoading; });
  return impl_->state;
}

MelodySynthesizer::State MelodySynthesizer::state() const { return impl_->state; }

std::unique_ptr<MidiOutputStream> MelodySynthesizer::OpenStream(
    std::uint16_t division, MidiOutputStream::BlockDone blockDone) {
  StartLoading();
  if (impl_->state == State::kFailed) return nullptr;
  std::lock_guard lock(impl_->mutex);
  // The slot's index picks the channels: group 2 plays on 32 to 47. The table does not own the
  // stream, whose destructor empties the slot again.
  const auto free = std::ranges::find(impl_->groups, nullptr);
  if (free == impl_->groups.end()) return nullptr;
  const int group = static_cast<int>(free - impl_->groups.begin());
  auto stream = std::make_unique<SynthStream>(*impl_, group, division, std::move(blockDone));
  *free = stream.get();
  return stream;
}

void MelodySynthesizer::Render(std::span<float> left, std::span<float> right) {
  const auto count = static_cast<int>(std::min(left.size(), right.size()));
  // With a sound device, its callback does the rendering. Before kReady the frame count stands
  // still, so events queued during loading do not fall due unheard.
  if (impl_->state != State::kReady || impl_->options.toSoundDevice) {
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    return;
  }
  impl_->Render(left.data(), right.data(), count);
}

int MelodySynthesizer::SoundingVoices() const {
  std::lock_guard lock(impl_->mutex);
  // The synth is null until loading has succeeded.
  return impl_->synth ? impl_->fluid->fluid_synth_get_active_voice_count(impl_->synth) : 0;
}

bool MelodySynthesizer::SoundFontTrimmed() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->soundFontTrimmed;
}

int MelodySynthesizer::SampleRate() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->sampleRate;
}
