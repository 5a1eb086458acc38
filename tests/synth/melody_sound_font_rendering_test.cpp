// The alarm melody on FluidSynth, rendered to memory with a General MIDI SoundFont trimmed to the
// melody's notes, sounds the same as with a file that holds every zone of the melody's presets,
// and as with the whole SoundFont.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "sound_font/melody_sound_font.h"
#include "synth/melody_synthesizer.h"
#include "sound_font/sound_font_file.h"
#include "tests/case_names.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr double kMelodySeconds = 52;  // one pass and the last chord's fading

std::optional<Bytes> Trimmed(const std::string& soundFont, const std::vector<MelodyNote>& notes) {
  const auto source = FileBytes::Open(soundFont);
  if (!source) return std::nullopt;
  return TrimmedSoundFont(*source, notes);
}

// Every key at every velocity on each preset that the melody chooses: a file that keeps every
// zone of those presets and their instruments.
std::vector<MelodyNote> EveryNoteOfTheMelodysPresets() {
  std::set<std::pair<std::uint16_t, std::uint8_t>> presets;
  for (const auto& note : NotesOf(AlarmMelody)) presets.insert({note.bank, note.program});
  std::vector<MelodyNote> notes;
  for (const auto& [bank, program] : presets)
    for (int key = 0; key < 128; ++key)
      for (int velocity = 1; velocity < 128; ++velocity)
        notes.push_back({bank, program, static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(velocity)});
  return notes;
}

// Passes a player's events on with every note of the drum channel silenced (a note-on of
// velocity 0 is a note-off).
class WithoutDrums final : public MidiOutputStream {
 public:
  explicit WithoutDrums(std::unique_ptr<MidiOutputStream> inner) : inner_(std::move(inner)) {}
  void Queue(MidiBlock& block) override {
    for (std::size_t i = 0; i < block.count; ++i) {
      auto& event = block.events[i].event;
      if (TypeOf(event) == StreamEventType::kShortMessage && (event & 0xFF) == 0x99)
        event &= ~(0xFFu << 16);
    }
    inner_->Queue(block);
  }
  void Restart() override { inner_->Restart(); }
  void Stop() override { inner_->Stop(); }
  void Reset() override { inner_->Reset(); }

 private:
  std::unique_ptr<MidiOutputStream> inner_;
};

// One pass of the melody as the program plays it, on `soundFont` trimmed to `notes` (none: the
// whole file): the left channel, then the right.
std::vector<float> RenderAlarmMelody(const std::string& soundFont, const std::vector<MelodyNote>& notes,
                                     bool drums = true) {
  MelodySynthesizer::Options options;
  options.soundFonts = {soundFont};
  options.notes = notes;
  options.toSoundDevice = false;
  MelodySynthesizer synthesizer(options);
  EXPECT_EQ(synthesizer.WaitUntilLoaded(), MelodySynthesizer::State::kReady);
  EXPECT_EQ(synthesizer.SoundFontTrimmed(), !notes.empty());
  MelodyPlayer player{[&](std::uint16_t division,
                          MidiOutputStream::BlockDone done) -> std::unique_ptr<MidiOutputStream> {
    auto stream = synthesizer.OpenStream(division, std::move(done));
    if (drums || !stream) return stream;
    return std::make_unique<WithoutDrums>(std::move(stream));
  }};
  EXPECT_TRUE(player.PlayMelody(AlarmMelody));
  const auto frames = static_cast<std::size_t>(kMelodySeconds * synthesizer.SampleRate());
  std::vector<float> audio(2 * frames);
  synthesizer.Render(std::span(audio).first(frames), std::span(audio).last(frames));
  player.StopMelody();
  return audio;
}

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

void ExpectSameSound(const std::vector<float>& expected, const std::vector<float>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  EXPECT_GT(Rms(expected), 0.01);
  std::size_t different = 0;
  float largest = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const float difference = std::abs(expected[i] - actual[i]);
    largest = std::max(largest, difference);
    if (difference > 1e-6f) ++different;
  }
  EXPECT_EQ(different, 0u) << "the largest difference " << largest;
}

struct GeneralMidiSoundFont {
  const char* name;
  const char* path;
  // Whether each sample is followed by the zero points the format asks for. TimGM6mb's are not:
  // there FluidSynth, playing a sample that does not loop to its end, reads a few points of the
  // next sample, where a trimmed file has silence. Only its drum samples end while the melody plays.
  bool zerosAfterSamples;
};

void PrintTo(const GeneralMidiSoundFont& soundFont, std::ostream* out) { *out << soundFont.name; }

class TrimmedSoundFontTest : public ::testing::TestWithParam<GeneralMidiSoundFont> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(GetParam().path)) GTEST_SKIP() << GetParam().path << " is not installed";
  }
};

TEST_P(TrimmedSoundFontTest, SoundsTheMelodyAsAFileWithEveryZoneOfItsPresets) {
  const auto notes = NotesOf(AlarmMelody);
  ExpectSameSound(RenderAlarmMelody(GetParam().path, EveryNoteOfTheMelodysPresets()),
                  RenderAlarmMelody(GetParam().path, notes));
}

TEST_P(TrimmedSoundFontTest, SoundsTheMelodyAsTheWholeSoundFont) {
  const bool drums = GetParam().zerosAfterSamples;
  ExpectSameSound(RenderAlarmMelody(GetParam().path, {}, drums),
                  RenderAlarmMelody(GetParam().path, NotesOf(AlarmMelody), drums));
}

TEST_P(TrimmedSoundFontTest, HoldsOnlyTheMelodysPresetsInAFractionOfTheSize) {
  const auto trimmed = Trimmed(GetParam().path, NotesOf(AlarmMelody));
  ASSERT_TRUE(trimmed);
  EXPECT_LT(trimmed->size() * 4, std::filesystem::file_size(GetParam().path));

  std::set<std::pair<int, int>> wanted, held;
  for (const auto& note : NotesOf(AlarmMelody)) wanted.insert({note.bank, note.program});
  MemoryBytes source(*trimmed);
  const auto file = ReadSoundFontFile(source);
  ASSERT_TRUE(file);
  for (const auto& preset : file->tables.presets) held.insert({preset.bank, preset.program});
  EXPECT_EQ(held, wanted);
  EXPECT_EQ(file->tables.presets.size(), wanted.size());
}

INSTANTIATE_TEST_SUITE_P(
    GeneralMidi, TrimmedSoundFontTest,
    ::testing::Values(GeneralMidiSoundFont{"TimGM6mb", "/usr/share/sounds/sf2/TimGM6mb.sf2", false},
                      GeneralMidiSoundFont{"FluidR3", "/usr/share/sounds/sf2/FluidR3_GM.sf2", true}),
    kCaseName);

}  // namespace
