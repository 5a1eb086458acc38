// Platform code: the melody synthesizer and its MIDI streams on FluidSynth.
//
// One FluidSynth synthesizer with four groups of 16 MIDI channels; each open stream owns one
// group. The streams' events are played inside the rendering: before each step of 64 frames,
// every event whose time falls before the end of the step is handed to the synthesizer, so an
// event sounds less than 64 frames (1.5 ms at 44.1 kHz) before its time. Only the rendering
// thread calls FluidSynth, outside the lock that guards the streams: a stream's caller never
// waits for FluidSynth (which may be loading samples), and a reset silences the stream's
// channels at the next step. Played blocks go back to their player from the rendering thread,
// outside every lock of the synthesizer.
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "melody/alarm_melody.h"
#include "synth/fluidsynth_library.h"
#include "sound_font/melody_sound_font.h"
#include "synth/melody_synthesizer.h"
#include "melody/stream_timeline.h"

namespace {

constexpr int kGroups = 4;
constexpr int kChannelsPerGroup = 16;
constexpr int kDrumChannel = 9;
constexpr int kStepFrames = 64;
constexpr int kMaxFinishedPerRender = 2 * kGroups;  // a stream holds two blocks
constexpr const char* kAudioDrivers[] = {"pulseaudio", "alsa"};
// The sound device takes 128 frames at a time (2.9 ms at 44.1 kHz) and holds at most eight:
// a note is handed over at most one period after it is asked for, and a stop is heard within
// the few periods that are already buffered.
constexpr int kPeriodFrames = 128;
constexpr int kPeriods = 8;
constexpr int kSustainPedal = 64;
constexpr int kLoaderNice = 10;
// The sound device stays open while anything sounds and this long after: an idle program keeps
// no audio stream running. A stream that starts opens it again.
constexpr int kQuietSecondsBeforeClosing = 3;
// While the device is open, or a stream runs without one, it is looked at this often. A device
// that has rendered nothing for this long has lost its sound server (FluidSynth's driver thread
// ends at its first failed write): it is closed, and opened again while a stream runs. A stream
// that runs without a device tries again at this pace. Nothing wakes an idle program.
constexpr auto kDeviceCheck = std::chrono::milliseconds(500);
using SteadyClock = std::chrono::steady_clock;

}  // namespace

// FluidSynth reads SoundFonts from files: a trimmed one goes into a file that lives in memory
// only, for as long as loading it takes.
class MemoryFile {
 public:
  static std::optional<MemoryFile> Holding(std::span<const std::uint8_t> bytes) {
    MemoryFile file(memfd_create("melody-sound-font", MFD_CLOEXEC));
    if (file.descriptor_ < 0 ||
        write(file.descriptor_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      return std::nullopt;
    return file;
  }
  MemoryFile(MemoryFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  MemoryFile& operator=(MemoryFile&&) = delete;
  ~MemoryFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

 private:
  explicit MemoryFile(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

namespace melody_fluidsynth {
class SynthStream;
}
using melody_fluidsynth::SynthStream;

struct MelodySynthesizer::Impl {
  explicit Impl(Options options) : options(std::move(options)) {
    due.reserve(kMaxFinishedPerRender * MidiBlock::kCapacity);
  }
  ~Impl();

  void Load();
  bool LoadSoundFont();
  std::optional<MemoryFile> TrimmedToTheNotes(const std::string& soundFont) const;
  void ReadInTheNotesInstruments(fluid_synth_t* into, int soundFontId);
  bool OpenAudioDriver();
  void CloseAudioDriver();
  void KeepSoundDevice();
  // With mutex held, the device open: whether it has rendered nothing for kDeviceCheck.
  bool DeviceStalled(SteadyClock::time_point now);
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

namespace melody_fluidsynth {

class SynthStream final : public MidiOutputStream {
 public:
  SynthStream(MelodySynthesizer::Impl& synthesizer, int group, std::uint16_t division,
              BlockDone blockDone)
      : synthesizer_(synthesizer), group_(group), timeline_(division),
        blockDone_(std::move(blockDone)) {}

  ~SynthStream() override {
    Reset();
    std::unique_lock lock(synthesizer_.mutex);
    if (running_) --synthesizer_.runningStreams;
    synthesizer_.groups[group_] = nullptr;
    synthesizer_.releaseGroup[group_] = true;
    synthesizer_.callbacksDone.wait(lock, [this] { return !synthesizer_.inCallbacks; });
  }

  void Queue(MidiBlock& block) override {
    std::lock_guard lock(synthesizer_.mutex);
    queue_.push_back(&block);
  }

  void Restart() override {
    std::lock_guard lock(synthesizer_.mutex);
    if (running_) return;
    running_ = true;
    origin_ = synthesizer_.frames - FramesOf(timeline_.Now());
    ++synthesizer_.runningStreams;
    synthesizer_.nextOpening = {};
    synthesizer_.deviceWanted.notify_one();
  }

  void Stop() override {
    std::deque<MidiBlock*> handedBack;
    {
      std::lock_guard lock(synthesizer_.mutex);
      if (running_) --synthesizer_.runningStreams;
      running_ = false;
      handedBack.swap(queue_);
      nextEvent_ = 0;
      dueFrame_.reset();
    }
    for (auto* block : handedBack) blockDone_(*block);
  }

  void Reset() override {
    std::lock_guard lock(synthesizer_.mutex);
    synthesizer_.silenceGroup[group_] = true;
  }

  // With the synthesizer's mutex held: takes the events due before `endFrame`; a block played
  // to its end goes to `finish` (at most two in one call).
  template <typename Finished>
  void TakeDue(std::int64_t endFrame, Finished finish) {
    int finishedHere = 0;
    while (running_ && !queue_.empty() && finishedHere < 2) {
      MidiBlock& block = *queue_.front();
      if (nextEvent_ >= block.count) {
        queue_.pop_front();
        nextEvent_ = 0;
        ++finishedHere;
        finish(this, &block);
        continue;
      }
      const StreamEvent& event = block.events[nextEvent_];
      if (!dueFrame_) dueFrame_ = origin_ + FramesOf(timeline_.Advance(event.delta));
      if (*dueFrame_ >= endFrame) return;
      if (TypeOf(event.event) == StreamEventType::kTempo)
        timeline_.SetTempo(ParametersOf(event.event));
      synthesizer_.due.push_back({group_, {event.event, group_, *dueFrame_, synthesizer_.frames}});
      dueFrame_.reset();
      ++nextEvent_;
    }
  }

  void HandBack(MidiBlock& block) { blockDone_(block); }

 private:
  std::int64_t FramesOf(std::uint64_t micros) const {
    return static_cast<std::int64_t>(micros * synthesizer_.sampleRate / 1'000'000);
  }

  MelodySynthesizer::Impl& synthesizer_;
  const int group_;
  StreamTimeline timeline_;
  BlockDone blockDone_;
  std::deque<MidiBlock*> queue_;
  std::size_t nextEvent_ = 0;
  std::optional<std::int64_t> dueFrame_;  // of the next event, once its delta is counted
  std::int64_t origin_ = 0;  // the frame where the stream's time 0 falls
  bool running_ = false;
};

}  // namespace melody_fluidsynth

namespace {

int RenderCallback(void* data, int frames, int, float*[], int outputs, float* out[]) {
  if (outputs < 2) return FLUID_FAILED;
  static_cast<MelodySynthesizer::Impl*>(data)->Render(out[0], out[1], frames);
  return FLUID_OK;
}

}  // namespace

void MelodySynthesizer::Impl::Load() {
  // Loading is background work: the thread that asked for it (the user interface) goes first.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoaderNice);
  // Named, so that the program's loading can be watched from outside.
  pthread_setname_np(pthread_self(), "melody-loader");
  fluid = OpenFluidSynth();
  const bool ok = fluid && LoadSoundFont();
  // Reading the SoundFont leaves megabytes of scratch memory behind; it goes back to the system.
  malloc_trim(0);
  {
    std::lock_guard lock(loadedMutex);
    state = ok ? State::kReady : State::kFailed;
  }
  loaded.notify_all();
}

bool MelodySynthesizer::Impl::LoadSoundFont() {
  std::error_code error;
  const auto soundFont = std::ranges::find_if(
      options.soundFonts, [&](const std::string& path) { return std::filesystem::exists(path, error); });
  if (soundFont == options.soundFonts.end()) return false;

  // A whole SoundFont holds up to a hundred megabytes, and FluidSynth builds tables for every one
  // of its instruments: it is trimmed to the sounds the notes choose when it can be. Only the
  // samples of the instruments that are chosen are loaded.
  const auto trimmed = TrimmedToTheNotes(*soundFont);
  settings = fluid->new_fluid_settings();
  fluid->fluid_settings_setint(settings, "synth.midi-channels", kGroups * kChannelsPerGroup);
  fluid->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  double rate = 0;
  fluid->fluid_settings_getnum(settings, "synth.sample-rate", &rate);
  auto* made = fluid->new_fluid_synth(settings);
  if (!made) return false;
  // No channel has an instrument until a stream plays on it, not even the piano and drums that
  // loading would otherwise give every channel.
  const std::string path = trimmed ? trimmed->Path() : *soundFont;
  const int soundFontId = fluid->fluid_synth_sfload(made, path.c_str(), 0);
  if (soundFontId == FLUID_FAILED) {
    fluid->delete_fluid_synth(made);
    return false;
  }
  ReadInTheNotesInstruments(made, soundFontId);
  for (int group = 0; group < kGroups; ++group)
    fluid->fluid_synth_set_channel_type(made, group * kChannelsPerGroup + kDrumChannel, CHANNEL_TYPE_DRUM);
  std::lock_guard lock(mutex);
  synth = made;
  sampleRate = static_cast<int>(rate);
  soundFontTrimmed = trimmed.has_value();
  return true;
}

std::optional<MemoryFile> MelodySynthesizer::Impl::TrimmedToTheNotes(const std::string& soundFont) const {
  const auto source = FileBytes::Open(soundFont);
  if (!source || options.notes.empty()) return std::nullopt;
  const auto trimmed = TrimmedSoundFont(*source, options.notes);
  if (!trimmed) return std::nullopt;
  return MemoryFile::Holding(*trimmed);
}

// Choosing an instrument reads its samples; the ones the notes choose are read now and kept, not
// on the rendering thread when the melody starts (where the drums alone would take 50 ms).
void MelodySynthesizer::Impl::ReadInTheNotesInstruments(fluid_synth_t* into, int soundFontId) {
  std::set<std::pair<int, int>> presets;
  for (const MelodyNote& note : options.notes) presets.insert({note.bank, note.program});
  for (const auto& [bank, program] : presets)
    fluid->fluid_synth_pin_preset(into, soundFontId, bank, program);
}

// Opens the sound device when a stream starts and closes it once all has been quiet for a while,
// or at once when it has stopped rendering; while a stream runs without a device, tries to open
// one every kDeviceCheck. Opening and closing happen outside the lock, which the rendering thread
// takes.
void MelodySynthesizer::Impl::KeepSoundDevice() {
  {
    std::unique_lock lock(loadedMutex);
    loaded.wait(lock, [this] { return state != State::kLoading; });
  }
  if (state != State::kReady || !options.toSoundDevice) return;
  // A process's first connection to the sound server takes a millisecond or two longer than the
  // later ones: it is made now, while nothing plays, and closed again at once.
  if (OpenAudioDriver()) CloseAudioDriver();
  const std::int64_t quietFrames = std::int64_t{kQuietSecondsBeforeClosing} * sampleRate;
  std::unique_lock lock(mutex);
  while (!ending) {
    const auto now = SteadyClock::now();
    const bool wanted = runningStreams > 0 || (driver && frames - lastSoundFrame < quietFrames);
    if (driver && (!wanted || DeviceStalled(now))) {
      lock.unlock();
      CloseAudioDriver();
      lock.lock();
    } else if (!driver && wanted && now >= nextOpening) {
      lock.unlock();
      const bool opened = OpenAudioDriver();
      lock.lock();
      nextOpening = opened ? SteadyClock::time_point{} : now + kDeviceCheck;
      watchedFrames = frames;
      watchedSince = SteadyClock::now();
    } else if (driver) {
      deviceWanted.wait_for(lock, kDeviceCheck);
    } else if (wanted) {
      deviceWanted.wait_until(lock, nextOpening);
    } else {
      deviceWanted.wait(lock);
    }
  }
}

bool MelodySynthesizer::Impl::DeviceStalled(SteadyClock::time_point now) {
  if (frames != watchedFrames) {
    watchedFrames = frames;
    watchedSince = now;
    return false;
  }
  return now - watchedSince >= kDeviceCheck;
}

bool MelodySynthesizer::Impl::OpenAudioDriver() {
  fluid->fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid->fluid_settings_setint(settings, "audio.periods", kPeriods);
  for (const char* name : kAudioDrivers) {
    fluid->fluid_settings_setstr(settings, "audio.driver", name);
    driver = fluid->new_fluid_audio_driver2(settings, RenderCallback, this);
    if (driver) return true;
  }
  return false;
}

void MelodySynthesizer::Impl::CloseAudioDriver() {
  fluid->delete_fluid_audio_driver(driver);
  driver = nullptr;
}

MelodySynthesizer::Impl::~Impl() {
  {
    std::lock_guard lock(mutex);
    ending = true;
  }
  deviceWanted.notify_all();
  if (deviceKeeper.joinable()) deviceKeeper.join();
  if (loader.joinable()) loader.join();
  if (driver) fluid->delete_fluid_audio_driver(driver);
  if (synth) fluid->delete_fluid_synth(synth);
  if (settings) fluid->delete_fluid_settings(settings);
}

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

std::vector<std::string> MelodySynthesizer::StandardSoundFonts() {
  return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}

MelodySynthesizer::MelodySynthesizer(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

MelodySynthesizer::~MelodySynthesizer() = default;

void MelodySynthesizer::StartLoading() {
  auto expected = State::kNotStarted;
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
  const auto free = std::ranges::find(impl_->groups, nullptr);
  if (free == impl_->groups.end()) return nullptr;
  const int group = static_cast<int>(free - impl_->groups.begin());
  auto stream = std::make_unique<SynthStream>(*impl_, group, division, std::move(blockDone));
  *free = stream.get();
  return stream;
}

void MelodySynthesizer::Render(std::span<float> left, std::span<float> right) {
  const auto count = static_cast<int>(std::min(left.size(), right.size()));
  if (impl_->state != State::kReady || impl_->options.toSoundDevice) {
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    return;
  }
  impl_->Render(left.data(), right.data(), count);
}

int MelodySynthesizer::SoundingVoices() const {
  std::lock_guard lock(impl_->mutex);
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

namespace {

MelodySynthesizer& ProgramSynthesizer() {
  static MelodySynthesizer synthesizer{[] {
    MelodySynthesizer::Options options;
    options.notes = NotesOf(AlarmMelody);
    return options;
  }()};
  return synthesizer;
}

}  // namespace

void StartMelodySynthesizer() { ProgramSynthesizer().StartLoading(); }

std::unique_ptr<MidiOutputStream> OpenSynthesizerStream(std::uint16_t division,
                                                        MidiOutputStream::BlockDone blockDone) {
  return ProgramSynthesizer().OpenStream(division, std::move(blockDone));
}
