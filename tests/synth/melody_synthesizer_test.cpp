// The melody on FluidSynth, rendered to memory without a sound device: FluidSynth's own MIDI
// player reads the same notes from the file; our streams hand every note over on time and the
// music is audible; players come and go quickly, two at once, without a stuck note.
#include "synth/melody_synthesizer.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <mutex>
#include <thread>

#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "melody/stream_timeline.h"

namespace {

constexpr int kFramesPerStep = 64;
const char* const kTimGm6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Note {
  int channel;
  int key;
  int velocity;
  auto operator<=>(const Note&) const = default;
};

// The note-ons of one pass of the melody at their times in microseconds, as our block filling
// sends them.
std::multimap<Note, std::uint64_t> NotesAsSent() {
  std::multimap<Note, std::uint64_t> notes;
  StreamTimeline timeline(120);
  // Our own block filling, driven to the end by refilling the same two blocks.
  MelodyBlocks blocks(*MelodyTracks::Read(AlarmMelody), false);
  MidiBlock block;
  for (auto fill = MelodyBlocks::Fill::kMore; fill == MelodyBlocks::Fill::kMore;) {
    fill = blocks.FillBlock(block);
    for (std::size_t i = 0; i < block.count; ++i) {
      const auto& event = block.events[i];
      const auto micros = timeline.Advance(event.delta);
      if (TypeOf(event.event) == StreamEventType::kTempo) timeline.SetTempo(ParametersOf(event.event));
      else if ((event.event & 0xF0) == 0x90 && (event.event >> 16 & 0xFF) > 0)
        notes.insert({{static_cast<int>(event.event & 0x0F), static_cast<int>(event.event >> 8 & 0xFF),
                       static_cast<int>(event.event >> 16 & 0xFF)}, micros});
    }
  }
  return notes;
}

// FluidSynth's own player on the file, driven by the rendered samples.
TEST(MelodySynthesizerTest, FluidSynthsOwnPlayerReadsTheSameNotesAtTheSameTimes) {
  struct Context {
    fluid_synth_t* synth = nullptr;
    std::int64_t frame = 0;
    std::multimap<Note, std::uint64_t> notes;
  };
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  Context context;
  context.synth = new_fluid_synth(settings);
  ASSERT_NE(fluid_synth_sfload(context.synth, kTimGm6mb, 1),
            FLUID_FAILED);
  fluid_player_t* player = new_fluid_player(context.synth);
  fluid_player_set_playback_callback(
      player,
      [](void* data, fluid_midi_event_t* event) {
        auto& context = *static_cast<Context*>(data);
        if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) > 0)
          context.notes.insert({{fluid_midi_event_get_channel(event), fluid_midi_event_get_key(event),
                                 fluid_midi_event_get_velocity(event)},
                                static_cast<std::uint64_t>(context.frame * 1'000'000 / 44'100)});
        return fluid_synth_handle_midi_event(context.synth, event);
      },
      &context);
  ASSERT_EQ(fluid_player_add_mem(player, AlarmMelody.data(), AlarmMelody.size()), FLUID_OK);
  fluid_player_play(player);
  float left[kFramesPerStep], right[kFramesPerStep];
  while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && context.frame < 70 * 44'100) {
    fluid_synth_write_float(context.synth, kFramesPerStep, left, 0, 1, right, 0, 1);
    context.frame += kFramesPerStep;
  }
  delete_fluid_player(player);
  delete_fluid_synth(context.synth);
  delete_fluid_settings(settings);

  const auto ours = NotesAsSent();
  ASSERT_EQ(context.notes.size(), ours.size());
  // The same notes, each a few milliseconds at most from our time: FluidSynth's player runs on
  // a millisecond timer of its own and takes a tempo change at its next tick, so it drifts a
  // little after each of the three tempo changes at the end.
  auto theirs = context.notes.begin();
  for (const auto& [note, micros] : ours) {
    ASSERT_EQ(theirs->first, note);
    EXPECT_NEAR(static_cast<double>(theirs->second), static_cast<double>(micros), 10'000.0)
        << "channel " << note.channel << " key " << note.key;
    ++theirs;
  }
}

class SynthesizerTest : public ::testing::Test {
 protected:
  // The small General MIDI SoundFont that Debian installs as a default, whatever else is there:
  // the loudness measures below are tuned to its instruments.
  MelodySynthesizer::Options Options() {
    MelodySynthesizer::Options options;
    options.soundFonts = {kTimGm6mb};
    options.toSoundDevice = false;
    options.onHandOff = [this](const SynthesizerHandOff& handOff) {
      std::lock_guard lock(mutex);
      handOffs.push_back(handOff);
    };
    return options;
  }
  // Renders `seconds` of output, returning the left channel.
  std::vector<float> Render(double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * synthesizer.SampleRate());
    std::vector<float> left(frames), right(frames);
    synthesizer.Render(left, right);
    return left;
  }
  std::vector<SynthesizerHandOff> HandOffsOf(int stream) {
    std::lock_guard lock(mutex);
    std::vector<SynthesizerHandOff> of;
    for (const auto& handOff : handOffs)
      if (handOff.stream == stream) of.push_back(handOff);
    return of;
  }

  std::mutex mutex;
  std::vector<SynthesizerHandOff> handOffs;
  MelodySynthesizer synthesizer{Options()};
  MidiStreamOpener opener = [this](std::uint16_t division, MidiOutputStream::BlockDone done) {
    return synthesizer.OpenStream(division, std::move(done));
  };
};

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// A stream that passes on only the events of some MIDI channels (and the tempo changes), so
// that single notes can be heard in the rendering. Dropped events lend their deltas to the next.
class ChannelFilter final : public MidiOutputStream {
 public:
  ChannelFilter(std::set<int> channels, BlockDone done)
      : channels_(std::move(channels)), done_(std::move(done)) {}
  ~ChannelFilter() override { inner.reset(); }

  void Queue(MidiBlock& block) override {
    MidiBlock* copy;
    {
      std::lock_guard lock(mutex_);
      copy = &copies_.emplace_back();
      originals_[copy] = &block;
      for (std::size_t i = 0; i < block.count; ++i) {
        const auto& event = block.events[i];
        carried_ += event.delta;
        const bool tempo = TypeOf(event.event) == StreamEventType::kTempo;
        if (!tempo && !channels_.contains(static_cast<int>(event.event & 0x0F))) continue;
        copy->events[copy->count++] = {carried_, 0, event.event};
        carried_ = 0;
      }
    }
    inner->Queue(*copy);
  }
  void Restart() override { inner->Restart(); }
  void Stop() override { inner->Stop(); }
  void Reset() override { inner->Reset(); }

  void Done(MidiBlock& copy) {
    MidiBlock* original;
    {
      std::lock_guard lock(mutex_);
      original = originals_.at(&copy);
      originals_.erase(&copy);
      copies_.remove_if([&](const MidiBlock& block) { return &block == &copy; });
    }
    done_(*original);
  }

  std::unique_ptr<MidiOutputStream> inner;

 private:
  std::set<int> channels_;
  BlockDone done_;
  std::mutex mutex_;
  std::list<MidiBlock> copies_;
  std::map<MidiBlock*, MidiBlock*> originals_;
  std::uint32_t carried_ = 0;
};

MidiStreamOpener OnlyChannels(MidiStreamOpener open, std::set<int> channels) {
  return [=](std::uint16_t division,
             MidiOutputStream::BlockDone done) -> std::unique_ptr<MidiOutputStream> {
    auto filter = std::make_unique<ChannelFilter>(channels, std::move(done));
    filter->inner = open(division, [filter = filter.get()](MidiBlock& copy) { filter->Done(copy); });
    if (!filter->inner) return nullptr;
    return filter;
  };
}

TEST_F(SynthesizerTest, NotesAskedForWhileLoadingSoundOnTimeOnceReady) {
  MelodyPlayer player{opener};
  synthesizer.StartLoading();
  ASSERT_TRUE(player.PlayMelody(AlarmMelody, true));
  ASSERT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kReady);
  const int rate = synthesizer.SampleRate();
  const auto audio = Render(6.0);

  // Every event reaches the synthesizer within one step of its time, and the note-ons'
  // times are those of the file.
  const auto sent = NotesAsSent();
  std::multimap<std::uint64_t, Note> sentByTime;
  for (const auto& [note, micros] : sent) sentByTime.insert({micros, note});
  auto expected = sentByTime.begin();
  int notes = 0;
  for (const auto& handOff : HandOffsOf(0)) {
    EXPECT_LE(handOff.handedFrame, handOff.dueFrame);
    EXPECT_GT(handOff.handedFrame + kFramesPerStep, handOff.dueFrame);
    const std::uint32_t event = handOff.event;
    if (TypeOf(event) != StreamEventType::kShortMessage || (event & 0xF0) != 0x90 ||
        (event >> 16 & 0xFF) == 0)
      continue;
    ASSERT_NE(expected, sentByTime.end());
    EXPECT_NEAR(static_cast<double>(handOff.dueFrame),
                static_cast<double>(expected->first) * rate / 1e6, 1.0);
    ++expected;
    ++notes;
  }
  EXPECT_GT(notes, 100);

  // Silence during the lead-in, then sound in every quarter second.
  const auto firstNote = static_cast<std::size_t>(sentByTime.begin()->first * rate / 1'000'000);
  EXPECT_LT(Rms(audio, 0, firstNote - kFramesPerStep), 1e-6);
  for (std::size_t from = firstNote; from + rate / 4 <= audio.size(); from += rate / 4)
    EXPECT_GT(Rms(audio, from, from + rate / 4), 0.01) << "at frame " << from;

  const auto firstSound = std::find_if(audio.begin(), audio.end(), [](float a) { return std::abs(a) > 1e-4f; });
  EXPECT_NEAR(static_cast<double>(firstSound - audio.begin()), static_cast<double>(firstNote),
              kFramesPerStep);
}

// The glockenspiel (channel 1) and the marimba (channel 6) alone: each note's attack is a
// sharp rise of the loudness, and every such rise falls on a note time of the file.
TEST_F(SynthesizerTest, OnsetsFallWhereTheFilePutsTheNotes) {
  const std::set<int> channels{0, 5};
  MelodyPlayer player{OnlyChannels(opener, channels)};
  ASSERT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kReady);
  ASSERT_TRUE(player.PlayMelody(AlarmMelody));
  const int rate = synthesizer.SampleRate();
  const auto audio = Render(12.0);

  std::set<std::uint64_t> noteTimes;  // microseconds
  for (const auto& [note, micros] : NotesAsSent())
    if (channels.contains(note.channel)) noteTimes.insert(micros);

  constexpr std::size_t kWindow = 128;
  std::vector<double> loudness;
  for (std::size_t from = 0; from + kWindow <= audio.size(); from += kWindow)
    loudness.push_back(Rms(audio, from, from + kWindow));
  std::set<std::uint64_t> heard;
  for (std::size_t i = 4; i < loudness.size(); ++i) {
    const double before = *std::max_element(loudness.begin() + i - 4, loudness.begin() + i);
    if (loudness[i] < 0.005 || loudness[i] < 1.5 * before) continue;
    const auto at = static_cast<std::uint64_t>(i * kWindow * 1'000'000 / rate);
    const auto next = noteTimes.lower_bound(at > 6'000 ? at - 6'000 : 0);
    ASSERT_NE(next, noteTimes.end());
    EXPECT_LT(*next, at + 6'000) << "a rise at " << at << " us, the nearest note at " << *next;
    heard.insert(*next);
  }
  const auto played = std::distance(noteTimes.begin(), noteTimes.lower_bound(11'900'000));
  EXPECT_GE(heard.size() * 4, played * 3) << "of " << played << " note times";
}

TEST_F(SynthesizerTest, StoppingOnePlayerLeavesTheOtherSounding) {
  ASSERT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kReady);
  MelodyPlayer alarm{opener}, about{opener};
  ASSERT_TRUE(alarm.PlayMelody(AlarmMelody, true));
  Render(1.0);
  ASSERT_TRUE(about.PlayMelody(AlarmMelody, true));
  Render(1.0);
  alarm.PlayMelody(AlarmMelody, true);  // a restart must not touch the other player
  const auto aboutEvents = HandOffsOf(1).size();
  Render(1.0);
  EXPECT_GT(HandOffsOf(1).size(), aboutEvents);

  about.StopMelody();
  const auto stoppedAt = HandOffsOf(1).size();
  const auto alarmEvents = HandOffsOf(0).size();
  Render(1.0);
  EXPECT_EQ(HandOffsOf(1).size(), stoppedAt);
  EXPECT_GT(HandOffsOf(0).size(), alarmEvents);
  EXPECT_GT(synthesizer.SoundingVoices(), 0);

  alarm.StopMelody();
  Render(0.01);
  EXPECT_EQ(synthesizer.SoundingVoices(), 0);
}

TEST_F(SynthesizerTest, PlayAndStop200TimesWithTwoPlayersLeavesNothingSounding) {
  ASSERT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kReady);
  std::atomic<bool> rendering{true};
  std::thread device([&] {
    while (rendering) Render(0.003);
  });
  MelodyPlayer alarm{opener}, about{opener};
  ASSERT_TRUE(about.PlayMelody(AlarmMelody, true));
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(alarm.PlayMelody(AlarmMelody, true));
    std::this_thread::sleep_for(std::chrono::microseconds(500 * (i % 5)));
    if (i % 2) alarm.StopMelody();
    if (i % 50 == 0) about.PlayMelody(AlarmMelody, true);
  }
  const auto handedBeforeStop = HandOffsOf(0).size() + HandOffsOf(1).size() + HandOffsOf(2).size();
  EXPECT_GT(handedBeforeStop, 0u);
  alarm.StopMelody();
  about.StopMelody();
  rendering = false;
  device.join();
  Render(0.01);
  EXPECT_EQ(synthesizer.SoundingVoices(), 0);
}

TEST(MelodySynthesizerWithoutSoundFontTest, StaysSilentAndPlayStillReturnsTrue) {
  MelodySynthesizer::Options options;
  options.soundFonts = {"/nonexistent/none.sf2"};
  options.toSoundDevice = false;
  MelodySynthesizer synthesizer(options);
  MelodyPlayer player{[&](std::uint16_t division, MidiOutputStream::BlockDone done) {
    return synthesizer.OpenStream(division, std::move(done));
  }};
  EXPECT_TRUE(player.PlayMelody(AlarmMelody, true));
  EXPECT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kFailed);
  EXPECT_EQ(synthesizer.OpenStream(120, [](MidiBlock&) {}), nullptr);
  EXPECT_TRUE(player.PlayMelody(AlarmMelody, true));
  std::vector<float> left(1024, 1.0f), right(1024, 1.0f);
  synthesizer.Render(left, right);
  EXPECT_EQ(Rms(left, 0, left.size()), 0.0);
}

}  // namespace
