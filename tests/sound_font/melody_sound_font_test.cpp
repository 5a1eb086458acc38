// Trimming a SoundFont to what some notes sound, on a small hand-made one: what is kept, how the
// samples are copied, and that malformed files give nothing.
#include "sound_font/melody_sound_font.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sound_font/sound_font_file.h"
#include "tests/sound_font/sound_font_builder.h"

namespace {

using namespace test_sound_font;
using Notes = std::vector<MelodyNote>;
using Names = std::vector<std::string>;

// The byte source lives only for this call. An empty result means the file was refused or the
// notes cannot be served from it.
std::optional<Bytes> Trim(const Bytes& soundFont, const Notes& notes) {
  MemoryBytes source(soundFont);
  return TrimmedSoundFont(source, notes);
}

// Parses a file that must be well formed. The chunk offsets in the result are positions in
// `soundFont`, so callers look up sample bytes in the same vector they passed here.
SoundFontFile Read(const Bytes& soundFont) {
  MemoryBytes source(soundFont);
  auto file = ReadSoundFontFile(source);
  EXPECT_TRUE(file);
  // The expectation above does not end the test, so an empty file stands in for a failed read
  // instead of an empty optional being dereferenced.
  return file ? std::move(*file) : SoundFontFile{};
}

template <typename Record>
Names NamesOf(const std::vector<Record>& records) {
  Names names;
  // The name is read up to its first zero byte, so it has to be shorter than its fixed-size field,
  // as all the names in the small file are.
  for (const auto& record : records) names.emplace_back(record.name.data());
  return names;
}

// Reads one 16-bit point, low byte first. `at` counts points from the start of the chunk, not
// bytes: point 56 is in bytes 112 and 113 of it.
std::uint16_t Point(const Bytes& file, const RiffChunk& samples, std::uint32_t at) {
  return static_cast<std::uint16_t>(file[samples.offset + 2 * at] | file[samples.offset + 2 * at + 1] << 8);
}

TEST(MelodySoundFontTest, KeepsThePresetsZonesAndSamplesTheNotesSound) {
  const struct {
    const char* what;
    // A note is bank, program, key, velocity. {0, 1, 70, 30} picks pad, whose zone for keys 64-127
    // leads to stereo; velocity 30 fits both zones there, while 100 fits only the one on right.
    Notes notes;
    // Compared as ordered lists, so a case checks the numbering of the kept records as well as
    // which ones are kept.
    Names presets, instruments, samples;
  } cases[] = {
      {"one key of a preset: its zone, and of the instrument the zone of that key",
       {{0, 0, 40, 100}}, {"piano"}, {"keys"}, {"low"}},
      {"a soft note sounds both zones of the stereo instrument",
       {{0, 1, 70, 30}}, {"pad"}, {"stereo"}, {"left", "right"}},
      {"a loud note only the zone of every velocity", {{0, 1, 70, 100}}, {"pad"}, {"stereo"}, {"right"}},
      {"an instrument zone is kept only for a note that reaches it through a kept preset zone",
       {{0, 1, 40, 100}, {0, 1, 70, 100}}, {"pad"}, {"keys", "stereo"}, {"low", "right"}},
      {"the drum bank", {{128, 0, 36, 100}}, {"drums"}, {"stereo"}, {"right"}},
      {"presets in bank and program order, the rest numbered as first named",
       {{128, 0, 36, 100}, {0, 1, 70, 30}, {0, 0, 80, 100}},
       {"piano", "pad", "drums"}, {"keys", "stereo"}, {"high", "left", "right"}},
  };
  for (const auto& [what, notes, presets, instruments, samples] : cases) {
    const auto trimmed = Trim(SmallSoundFont(), notes);
    // Has to end the test on failure, as the next line dereferences the result.
    ASSERT_TRUE(trimmed) << what;
    const auto tables = Read(*trimmed).tables;
    EXPECT_EQ(NamesOf(tables.presets), presets) << what;
    EXPECT_EQ(NamesOf(tables.instruments), instruments) << what;
    EXPECT_EQ(NamesOf(tables.samples), samples) << what;
  }
}

TEST(MelodySoundFontTest, KeptZonesKeepTheirGeneratorsAndModulatorsWithIndicesRenumbered) {
  const auto trimmed = Trim(SmallSoundFont(), {{0, 0, 80, 100}, {0, 1, 70, 30}});
  ASSERT_TRUE(trimmed);
  const auto tables = Read(*trimmed).tables;
  const auto original = SmallTables();
  ASSERT_EQ(tables.presets.size(), 2u);
  const auto& piano = tables.presets[0].zones;
  ASSERT_EQ(piano.size(), 2u);  // the global zone and the zone of every key
  // Piano's global zone names no instrument and holds only a modulator; it must still be kept,
  // because it applies to the preset's other zones.
  EXPECT_EQ(piano[0].modulators, original.presets[0].zones[0].modulators);
  EXPECT_EQ(piano[1].generators.back().amount, 0);

  ASSERT_EQ(tables.instruments.size(), 2u);
  const auto& keys = tables.instruments[0].zones;
  ASSERT_EQ(keys.size(), 2u);  // the global zone and the high keys
  // The instrument's global zone likewise stays, though it has no key range or sample to match
  // against a note.
  EXPECT_EQ(keys[0].generators[0].operation, kInitialAttenuation);
  EXPECT_EQ(keys[0].generators[0].amount, 10);
  EXPECT_EQ(keys[1].generators[0].amount, Range(60, 127));
  EXPECT_EQ(keys[1].generators[1].amount, 0);  // high is sample 0 now
  const auto& stereo = tables.instruments[1].zones;
  ASSERT_EQ(stereo.size(), 2u);
  // With low dropped, left moves from sample 2 to 1 and right from 3 to 2. The sample number is
  // the last generator of its zone.
  EXPECT_EQ(stereo[0].generators.back().amount, 1);
  EXPECT_EQ(stereo[1].generators.back().amount, 2);
}

TEST(MelodySoundFontTest, SamplesAreCopiedEachFollowedBySilenceWithPositionsAndLinksMoved) {
  // The notes name pad before piano, yet the samples come out in the order of the source file.
  const auto trimmed = Trim(SmallSoundFont(), {{0, 1, 70, 30}, {0, 0, 80, 100}});
  ASSERT_TRUE(trimmed);
  const auto file = Read(*trimmed);
  const auto& samples = file.tables.samples;
  ASSERT_EQ(NamesOf(samples), (Names{"high", "left", "right"}));
  // Three samples of 10 points and 46 zeros, at two bytes a point: 3 * 56 * 2 = 336 bytes.
  EXPECT_EQ(file.samples.size, 3 * kSampleSpacing * 2);
  for (std::uint32_t i = 0; i < samples.size(); ++i) {
    const auto& sample = samples[i];
    // Positions count points from the start of the sample chunk, so the samples start at 0, 56 and
    // 112, and the loop points move with them.
    EXPECT_EQ(sample.start, i * kSampleSpacing);
    EXPECT_EQ(sample.end, sample.start + kPointsPerSample);
    EXPECT_EQ(sample.loopStart, sample.start + 2);
    EXPECT_EQ(sample.loopEnd, sample.start + 8);
    const std::uint32_t source = i + 1;  // high, left, right are samples 1 to 3 of the source
    for (std::uint32_t point = 0; point < kPointsPerSample; ++point)
      EXPECT_EQ(Point(*trimmed, file.samples, sample.start + point), 100 * source + point);
    for (std::uint32_t point = sample.end; point < sample.end + 46; ++point)
      EXPECT_EQ(Point(*trimmed, file.samples, point), 0);
  }
  // The pair still point at each other, but by their new numbers: left's link was 3 and right's
  // was 2.
  EXPECT_EQ(samples[1].link, 2);
  EXPECT_EQ(samples[2].link, 1);

  // At velocity 100 left is not kept, so right has lost its partner: it must become a mono sample,
  // or its link would name a sample that is not its pair.
  const auto loudOnly = Trim(SmallSoundFont(), {{0, 1, 70, 100}});
  ASSERT_TRUE(loudOnly);
  // Copied by value, since the tables it comes from are a temporary that is gone after this
  // statement.
  const auto right = Read(*loudOnly).tables.samples.at(0);
  EXPECT_EQ(right.type, kMonoSample);
  EXPECT_EQ(right.link, 0);
}

TEST(MelodySoundFontTest, LoopPointsOutsideTheSampleGoToItsEnds) {
  auto tables = SmallTables();
  tables.samples[1].loopStart = 3;  // inside low, before high
  tables.samples[1].loopEnd = 4000;  // past all the samples
  const auto trimmed = Trim(SoundFontBytes({.pdta = WriteTables(tables)}), {{0, 0, 80, 100}});
  ASSERT_TRUE(trimmed);
  const auto high = Read(*trimmed).tables.samples.at(0);
  // High lies at points 56 to 66 of the source. Loop start 3 is raised to 56 and loop end 4000
  // lowered to 66, which become 0 and 10 once the sample is moved to the front.
  EXPECT_EQ(high.loopStart, 0u);
  EXPECT_EQ(high.loopEnd, kPointsPerSample);
}

TEST(MelodySoundFontTest, TheLowBytesOf24BitSamplesAreCopiedAlongside) {
  // One byte for each 16-bit point: 448 bytes of sample data give 224 here.
  Bytes low(SmallSampleData().size() / 2);
  // The values run from 1 to 224, all different and none zero, the gaps between samples included.
  // A shifted copy shows up, and so does a gap copied from the source instead of being filled with
  // zeros.
  for (std::size_t i = 0; i < low.size(); ++i) low[i] = static_cast<std::uint8_t>(i % 251 + 1);
  const auto trimmed = Trim(SoundFontBytes({.samples24 = low}), {{0, 0, 80, 100}, {0, 0, 40, 100}});
  ASSERT_TRUE(trimmed);
  const auto file = Read(*trimmed);
  ASSERT_TRUE(file.samples24);
  ASSERT_EQ(file.samples24->size, 2 * kSampleSpacing);
  // Low and high are the first two samples of the source as well, so the same index serves for
  // both the source and the copy.
  const auto copied = std::span(*trimmed).subspan(file.samples24->offset, file.samples24->size);
  for (std::uint32_t sample = 0; sample < 2; ++sample)  // low, then high
    for (std::uint32_t i = 0; i < kSampleSpacing; ++i)
      EXPECT_EQ(copied[sample * kSampleSpacing + i], i < kPointsPerSample ? low[sample * kSampleSpacing + i] : 0)
          << "sample " << sample << " point " << i;
}

TEST(MelodySoundFontTest, MalformedOrUnsupportedFilesGiveNothing) {
  const Notes piano{{0, 0, 40, 100}};
  // Gives the offset of a chunk's contents in an unspoiled file; the chunk's size field is 4 bytes
  // before that and its id 8 bytes before. It holds for the file being spoiled only while that
  // still has the same layout.
  const auto at = [](std::string_view id) { return ChunkBytesAt(SmallSoundFont(), id); };
  const struct {
    const char* what;
    // Changes the file in place or replaces it as a whole.
    std::function<void(Bytes&)> spoil;
    Notes notes;
  } cases[] = {
      {"empty", [](Bytes& file) { file.clear(); }, piano},
      {"not RIFF", [](Bytes& file) { file[0] = 'X'; }, piano},
      {"not a SoundFont", [](Bytes& file) { file[8] = 'X'; }, piano},
      {"RIFF longer than the file", [](Bytes& file) { Put(file, 4, file.size(), 4); }, piano},
      {"a list longer than the RIFF", [&](Bytes& file) { Put(file, at("sdta") - 8 - 4, 1 << 20, 4); }, piano},
      {"a record chunk longer than its list", [&](Bytes& file) { Put(file, at("pbag") - 4, 4000, 4); }, piano},
      {"a record chunk not a whole number of records", [](Bytes& file) {
         Bytes pdta = WriteTables(SmallTables());
         Put(pdta, 4, 4 * 38 + 2, 4);  // phdr, the first chunk: four records and two bytes
         // The two extra bytes go in after the four 38-byte records, so the next chunk begins
         // where the new size of 154 says it does.
         pdta.insert(pdta.begin() + 8 + 4 * 38, {0, 0});
         // Building the file anew makes the sizes of the enclosing list and of the RIFF chunk fit
         // the longer contents.
         file = SoundFontBytes({.pdta = pdta});
       }, piano},
      {"a preset's bags past the bag chunk", [&](Bytes& file) { Put(file, at("phdr") + 38 + 24, 60, 2); }, piano},
      {"a preset's bags running backwards", [&](Bytes& file) { Put(file, at("phdr") + 2 * 38 + 24, 1, 2); }, piano},
      {"a bag's generators past the generator chunk", [&](Bytes& file) { Put(file, at("pbag") + 4, 99, 2); }, piano},
      {"an instrument's bags past the bag chunk", [&](Bytes& file) { Put(file, at("inst") + 22 + 20, 99, 2); }, piano},
      {"a bag's modulators past the modulator chunk", [&](Bytes& file) { Put(file, at("ibag") + 6, 9, 2); }, piano},
      {"a zone names an instrument that is not there", [&](Bytes& file) {
         // A generator is 4 bytes, operation then amount. Piano's global zone has none, so record
         // 1 is the instrument; there are only two instruments, so 7 is out of range.
         Put(file, at("pgen") + 1 * 4 + 2, 7, 2);  // piano's zone: key range, then instrument
       }, piano},
      {"a zone names a sample that is not there", [&](Bytes& file) {
         // Record 0 is the attenuation of the global zone, so the sample is record 2. Only four
         // samples exist.
         Put(file, at("igen") + 2 * 4 + 2, 70, 2);  // keys' low zone: key range, then sample
       }, piano},
      {"a sample past the sample data", [&](Bytes& file) { Put(file, at("shdr") + 24, 5000, 4); }, piano},
      {"a sample that ends before it starts", [&](Bytes& file) { Put(file, at("shdr") + 20, 9, 4); Put(file, at("shdr") + 24, 2, 4); }, piano},
      {"a sample in ROM", [&](Bytes& file) { Put(file, at("shdr") + 44, kRomSample | kMonoSample, 2); }, piano},
      {"a compressed sample", [&](Bytes& file) { Put(file, at("shdr") + 44, kCompressedSample | kMonoSample, 2); }, piano},
      {"no pdta list", [&](Bytes& file) { file[at("pdta") - 8 - 4] = 'X'; }, piano},
      {"no shdr chunk", [&](Bytes& file) { file[at("shdr") - 8] = 'X'; }, piano},
      {"no version", [&](Bytes& file) { file[at("ifil") - 8] = 'X'; }, piano},
      {"a 24-bit chunk of the wrong size", [](Bytes& file) {
         // 222 bytes for 224 points. The size is even, so the chunk needs no padding byte.
         file = SoundFontBytes({.samples24 = Bytes(SmallSampleData().size() / 2 - 2)});
       }, piano},
      {"a preset the notes choose is missing", [](Bytes&) {}, {{0, 0, 40, 100}, {0, 5, 40, 100}}},
      {"no notes: nothing to keep", [](Bytes&) {}, {}},
      {"version 3: compressed samples", [](Bytes& file) { file = SoundFontBytes({.major = 3}); }, piano},
  };
  // Shows that the unspoiled file does give a result for these notes; otherwise the refusals below
  // would prove nothing.
  ASSERT_TRUE(Trim(SmallSoundFont(), piano));
  for (const auto& [what, spoil, notes] : cases) {
    Bytes file = SmallSoundFont();
    spoil(file);
    EXPECT_FALSE(Trim(file, notes)) << what;
  }
}

TEST(MelodySoundFontTest, EveryTruncationGivesNothing) {
  const Bytes whole = SmallSoundFont();
  // Stops one byte short of the whole file. The RIFF header still states the full size, so from 8
  // bytes on each prefix is shorter than it claims to be.
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_FALSE(Trim(Bytes(whole.begin(), whole.begin() + size), {{0, 0, 40, 100}})) << size;
}

}  // namespace
