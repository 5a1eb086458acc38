// The render loop: each step hands the streams' due events to FluidSynth, then renders.
#include <algorithm>

#include "synth/fluidsynth_synthesizer.h"
#include "synth/midi_stream_fluidsynth.h"

namespace {

constexpr int kStepFrames = 64;
constexpr int kSustainPedal = 64;

}  // namespace

void MelodySynthesizer::Impl::Render(float* left, float* right, int count) {
  for (int done = 0; done < count; done += kStepFrames) {
    const int step = std::min(kStepFrames, count - done);
    {
      std::lock_guard lock(mutex);
      TakeDue(frames + step);
      frames += step;
      inCallbacks = finishedCount > 0;
    }
    for (int group = 0; group < kGroups; ++group) {
      if (silencing[group]) Silence(group);
      if (releasing[group]) Release(group);
    }
    for (const auto& [group, handOff] : due) {
      if (TypeOf(handOff.event) == StreamEventType::kShortMessage) Play(group, handOff.event);
      if (options.onHandOff) options.onHandOff(handOff);
    }
    if (finishedCount > 0) {
      for (int i = 0; i < finishedCount; ++i) finished[i].first->HandBack(*finished[i].second);
      {
        std::lock_guard lock(mutex);
        inCallbacks = false;
      }
      callbacksDone.notify_all();
    }
    fluid->fluid_synth_write_float(synth, step, left, done, 1, right, done, 1);
  }
  const bool notesSound = fluid->fluid_synth_get_active_voice_count(synth) > 0;
  std::lock_guard lock(mutex);
  if (notesSound || runningStreams > 0) lastSoundFrame = frames;
}

void MelodySynthesizer::Impl::TakeDue(std::int64_t endFrame) {
  silencing = std::exchange(silenceGroup, {});
  releasing = std::exchange(releaseGroup, {});
  due.clear();
  finishedCount = 0;
  for (auto* stream : groups) {
    if (!stream) continue;
    stream->TakeDue(endFrame, [&](SynthStream* from, MidiBlock* block) {
      if (finishedCount < kMaxFinishedPerRender) finished[finishedCount++] = {from, block};
    });
  }
}

// Every note of the group stops at once; a held sustain pedal is let go.
void MelodySynthesizer::Impl::Silence(int group) {
  for (int channel = group * kChannelsPerGroup; channel < (group + 1) * kChannelsPerGroup; ++channel) {
    fluid->fluid_synth_all_sounds_off(synth, channel);
    fluid->fluid_synth_cc(synth, channel, kSustainPedal, 0);
  }
}

// The group's next stream starts on channels without an instrument of its own. The old
// instruments stay loaded until it chooses others, so that a restarted melody reads no samples.
void MelodySynthesizer::Impl::Release(int group) {
  for (int channel = group * kChannelsPerGroup; channel < (group + 1) * kChannelsPerGroup; ++channel)
    hasInstrument[channel] = false;
}

// A short message on the stream's own group of channels.
void MelodySynthesizer::Impl::Play(int group, std::uint32_t event) {
  const std::uint8_t status = event & 0xFF;
  const int data1 = event >> 8 & 0xFF;
  const int data2 = event >> 16 & 0xFF;
  if (status < 0x80 || status >= 0xF0) return;
  const int channel = group * kChannelsPerGroup + (status & 0x0F);
  switch (status & 0xF0) {
    case 0x80: fluid->fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90:
      if (!hasInstrument[channel]) {
        fluid->fluid_synth_program_change(synth, channel, 0);
        hasInstrument[channel] = true;
      }
      fluid->fluid_synth_noteon(synth, channel, data1, data2);
      break;
    case 0xA0: fluid->fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid->fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0:
      hasInstrument[channel] = true;
      fluid->fluid_synth_program_change(synth, channel, data1);
      break;
    case 0xD0: fluid->fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid->fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7); break;
  }
}
