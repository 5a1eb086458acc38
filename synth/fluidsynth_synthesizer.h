// Inside the melody synthesizer on FluidSynth, shared by its parts: loading (the library, the
// SoundFont), the sound device, the render loop and the streams.
//
// One FluidSynth synthesizer with four groups of 16 MIDI channels; each open stream owns one
// group. The streams' events are played inside the rendering: before each step of 64 frames,
// every event whose time falls before the end of the step is handed to the synthesizer, so an
// event sounds less than 64 frames (1.5 ms at 44.1 kHz) before its time. Only the rendering
// thread calls FluidSynth, outside the lock that guards the streams: a stream's caller never
// waits for FluidSynth (which may be loading samples), and a reset silences the stream's
// channels at the next step. Played blocks go back to their player from the rendering thread,
// outside every lock of the synthesizer.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "synth/fluidsynth_library.h"
#include "synth/melody_synthesizer.h"
#include "synth/memory_file_linux.h"

namespace melody_fluidsynth {
class SynthStream;
}

struct MelodySynthesizer::Impl {
  using SteadyClock = std::chrono::steady_clock;
  using SynthStream = melody_fluidsynth::SynthStream;
  static constexpr int kGroups = 4;
  static constexpr int kChannelsPerGroup = 16;
  static constexpr int kMaxFinishedPerRender = 2 * kGroups;  // a stream holds two blocks

  explicit Impl(Options options) : options(std::move(options)) {
    due.reserve(kMaxFinishedPerRender * MidiBlock::kCapacity);
  }
  ~Impl();

  // Loading (sound_font_loading_linux.cpp), on the loader thread.
  void Load();
  bool LoadSoundFont();
  std::optional<MemoryFile> TrimmedToTheNotes(const std::string& soundFont) const;
  void ReadInTheNotesInstruments(fluid_synth_t* into, int soundFontId);
  // The sound device (sound_device_fluidsynth.cpp), on the device keeper's thread.
  bool OpenAudioDriver();
  void CloseAudioDriver();
  void KeepSoundDevice();
  // With mutex held, the device open: whether it has rendered nothing for kDeviceCheck.
  bool DeviceStalled(SteadyClock::time_point now);
  // The render loop (render_loop_fluidsynth.cpp), on the rendering thread.
  void Render(float* left, float* right, int frames);
  // With mutex held: takes the due events of every stream up to `endFrame` into `due`, and
  // the blocks played to their end into `finished`.
  void TakeDue(std::int64_t endFrame);
  void Silence(int group);
  void Release(int group);
  void Play(int group, std::uint32_t event);

  Options options;
  std::atomic<State> state{State::kNotStarted};
  std::thread loader;
  std::mutex loadedMutex;
  std::condition_variable loaded;
  std::thread deviceKeeper;

  const FluidSynthLibrary* fluid = nullptr;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;

  std::mutex mutex;  // the streams, their queues, the frame count
  std::condition_variable callbacksDone;
  std::condition_variable deviceWanted;
  bool ending = false;
  int runningStreams = 0;
  // No opening is tried before this: the last one failed. A stream that starts tries at once.
  SteadyClock::time_point nextOpening;
  // The frame count the open device last moved on to, and when it was seen.
  std::int64_t watchedFrames = 0;
  SteadyClock::time_point watchedSince;
  std::int64_t lastSoundFrame = 0;  // the last frame rendered while a stream ran or a note sounded
  bool inCallbacks = false;
  std::array<SynthStream*, kGroups> groups{};
  std::array<bool, kGroups> silenceGroup{};  // reset asked for, to be done at the next step
  std::array<bool, kGroups> releaseGroup{};  // closed: its channels are free at the next step
  std::int64_t frames = 0;  // rendered so far
  int sampleRate = 44100;
  bool soundFontTrimmed = false;

  // Filled under mutex, used by the rendering thread alone.
  struct DueEvent {
    int group;
    SynthesizerHandOff handOff;
  };
  std::vector<DueEvent> due;
  std::array<bool, kGroups> silencing{};
  std::array<bool, kGroups> releasing{};
  // A channel plays the General MIDI default (program 0) until it is given an instrument.
  std::array<bool, kGroups * kChannelsPerGroup> hasInstrument{};
  std::array<std::pair<SynthStream*, MidiBlock*>, kMaxFinishedPerRender> finished{};
  int finishedCount = 0;
};
