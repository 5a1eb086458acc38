/*
 * Turns the bytes of a pdta list into tables of presets, instruments and samples, and back.
 * Reading follows indices from header to bag to generators and modulators; each range ends where
 * the next record's begins, which is why the lists need a terminal record. Writing stores no old
 * indices but counts the records written so far, so zones can be dropped from the tables freely.
 * On reading, an index range is checked before its records are touched, and one bad range refuses
 * everything.
 */
#include "sound_font/sound_font_tables.h"

#include <algorithm>
#include <string_view>

#include "sound_font/byte_source.h"
#include "sound_font/little_endian.h"
#include "sound_font/riff_chunks.h"

namespace sound_font {
namespace {

// The record chunks in the order a pdta list holds them, with their record sizes.
struct RecordChunk {
  std::string_view id;
  std::size_t recordSize;
};
constexpr std::array<RecordChunk, 9> kRecordChunks{{{"phdr", 38}, {"pbag", 4}, {"pmod", 10},
                                                    {"pgen", 4}, {"inst", 22}, {"ibag", 4},
                                                    {"imod", 10}, {"igen", 4}, {"shdr", 46}}};
// These index kRecordChunks and the array built from it. Only position links the two, so both must
// keep the same order.
enum RecordChunkIndex { kPhdr, kPbag, kPmod, kPgen, kInst, kIbag, kImod, kIgen, kShdr };

// Where the fields of the records lie: byte offsets.
constexpr std::size_t kPresetProgram = 20, kPresetBank = 22, kPresetBag = 24, kPresetLibrary = 26,
                      kPresetGenre = 30, kPresetMorphology = 34;
// An instrument record is a 20-byte name and this 2-byte index, 22 bytes in all.
constexpr std::size_t kInstrumentBag = 20;
constexpr std::size_t kBagGenerator = 0, kBagModulator = 2;
constexpr std::size_t kSampleStart = 20, kSampleEnd = 24, kSampleLoopStart = 28,
                      kSampleLoopEnd = 32, kSampleRate = 36, kSampleKey = 40,
                      kSampleCorrection = 41, kSampleLink = 42, kSampleType = 44;
constexpr std::size_t kModulatorSize = 10;
constexpr std::size_t kGeneratorSize = 4;

// A view of equal-sized records that owns no bytes and checks no index: callers keep `i` below
// count(), and the viewed bytes must outlive it.
class Records {
 public:
  Records() = default;
  Records(std::span<const std::uint8_t> bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  std::size_t count() const { return bytes_.size() / size_; }
  std::span<const std::uint8_t> operator[](std::size_t i) const { return bytes_.subspan(i * size_, size_); }
  std::uint32_t Field(std::size_t i, std::size_t at, std::size_t size) const {
    return LittleEndian((*this)[i].subspan(at, size));
  }
  Name NameOf(std::size_t i) const {
    Name name;
    std::ranges::copy((*this)[i].first(name.size()), name.begin());
    return name;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  // Not zero, so that count() of a default-made object divides by 1 and gives 0.
  std::size_t size_ = 1;
};

using Chunks = std::array<Records, kRecordChunks.size()>;

// Looks each chunk up by id, so their order in the input does not matter. All nine must be there.
std::optional<Chunks> RecordChunksOf(std::span<const std::uint8_t> pdta) {
  MemoryBytes source(pdta);
  const auto chunks = ChunksIn(source, 0, pdta.size());
  if (!chunks) return std::nullopt;
  Chunks records;
  for (std::size_t i = 0; i < kRecordChunks.size(); ++i) {
    const auto [id, size] = kRecordChunks[i];
    const RiffChunk* chunk = FindChunk(*chunks, id);
    // A phdr of 76 bytes holds 2 records; one of 80 is refused, as 4 bytes are left over. Refusing
    // empty chunks leaves at least the terminal record in each.
    if (!chunk || chunk->size % size != 0 || chunk->size == 0) return std::nullopt;
    records[i] = Records(pdta.subspan(chunk->offset, chunk->size), size);
  }
  return records;
}

// Whether records `first` up to `last` lie before the terminal record of `records`.
bool IsRange(const Records& records, std::uint32_t first, std::uint32_t last) {
  // With 5 records, 0 to 4 passes and 0 to 5 does not. Equal ends are an empty range and pass.
  return first <= last && last < records.count();
}

Generator GeneratorOf(std::span<const std::uint8_t> record) {
  return {static_cast<std::uint16_t>(LittleEndian(record.first(2))),
          static_cast<std::uint16_t>(LittleEndian(record.subspan(2, 2)))};
}

// The record is kept as raw bytes, so writing gives it back unchanged.
Modulator ModulatorOf(std::span<const std::uint8_t> record) {
  Modulator modulator;
  std::ranges::copy(record, modulator.begin());
  return modulator;
}

// Bag `bag` owns the generators and modulators from its indices up to the next bag's.
std::optional<Zone> ZoneOf(const Records& bags, std::uint32_t bag, const Records& generators,
                           const Records& modulators) {
  // Reads the bag after this one as well, so `bag` must lie before the terminal bag;
  // ZonesOfHeaders makes sure of that with IsRange.
  const auto firstGenerator = bags.Field(bag, kBagGenerator, 2);
  const auto lastGenerator = bags.Field(bag + 1, kBagGenerator, 2);
  const auto firstModulator = bags.Field(bag, kBagModulator, 2);
  const auto lastModulator = bags.Field(bag + 1, kBagModulator, 2);
  if (!IsRange(generators, firstGenerator, lastGenerator) ||
      !IsRange(modulators, firstModulator, lastModulator))
    return std::nullopt;
  Zone zone;
  // Indices 3 here and 7 in the next bag give generators 3 to 6.
  for (auto i = firstGenerator; i < lastGenerator; ++i) zone.generators.push_back(GeneratorOf(generators[i]));
  for (auto i = firstModulator; i < lastModulator; ++i) zone.modulators.push_back(ModulatorOf(modulators[i]));
  return zone;
}

// The zones of each header but the terminal one: header i owns the bags from its bag index up to
// the next header's.
std::optional<std::vector<std::vector<Zone>>> ZonesOfHeaders(const Records& headers,
                                                             std::size_t bagField,
                                                             const Records& bags,
                                                             const Records& generators,
                                                             const Records& modulators) {
  std::vector<std::vector<Zone>> zonesOfHeaders;
  // Bag indices 0, 2 and 5 in three headers give the first header bags 0 and 1 and the second bags
  // 2 to 4; the third only closes the range.
  for (std::size_t header = 0; header + 1 < headers.count(); ++header) {
    const auto firstBag = headers.Field(header, bagField, 2);
    const auto lastBag = headers.Field(header + 1, bagField, 2);
    if (!IsRange(bags, firstBag, lastBag)) return std::nullopt;
    std::vector<Zone> zones;
    for (auto bag = firstBag; bag < lastBag; ++bag) {
      auto zone = ZoneOf(bags, bag, generators, modulators);
      if (!zone) return std::nullopt;
      zones.push_back(std::move(*zone));
    }
    zonesOfHeaders.push_back(std::move(zones));
  }
  return zonesOfHeaders;
}

// The values fill Sample by position, so their order must follow its members.
Sample SampleOf(const Records& samples, std::size_t i) {
  return {samples.NameOf(i),
          samples.Field(i, kSampleStart, 4),
          samples.Field(i, kSampleEnd, 4),
          samples.Field(i, kSampleLoopStart, 4),
          samples.Field(i, kSampleLoopEnd, 4),
          samples.Field(i, kSampleRate, 4),
          static_cast<std::uint8_t>(samples.Field(i, kSampleKey, 1)),
          static_cast<std::int8_t>(samples.Field(i, kSampleCorrection, 1)),
          static_cast<std::uint16_t>(samples.Field(i, kSampleLink, 2)),
          static_cast<std::uint16_t>(samples.Field(i, kSampleType, 2))};
}

// The bag, generator and modulator records of a list of zones, written as they are added.
class ZoneRecords {
 public:
  // The index the next added zone will get. A header must take it before its own zones are added.
  std::uint16_t bagCount() const { return bagCount_; }

  void Add(const Zone& zone) {
    // The bag comes first, because it records where this zone's generators and modulators are
    // about to begin.
    AppendBag();
    for (const auto& [operation, amount] : zone.generators) {
      AppendLittleEndian(generators_, operation, 2);
      AppendLittleEndian(generators_, amount, 2);
    }
    for (const auto& modulator : zone.modulators)
      modulators_.insert(modulators_.end(), modulator.begin(), modulator.end());
  }

  // The terminal bag, generator and modulator, then the three chunks.
  void AppendTo(std::vector<std::uint8_t>& out, std::string_view bagId, std::string_view modulatorId,
                std::string_view generatorId) {
    // The terminal bag must be written before the terminal generator and modulator: its indices
    // are the totals that close the last zone, and would be one too high afterwards. Add must not
    // follow, since its zone would land behind the terminal records.
    AppendBag();
    // Growing the vector appends zero bytes, which make up the terminal record.
    generators_.resize(generators_.size() + kGeneratorSize);
    modulators_.resize(modulators_.size() + kModulatorSize);
    AppendChunk(out, bagId, bags_);
    AppendChunk(out, modulatorId, modulators_);
    AppendChunk(out, generatorId, generators_);
  }

 private:
  void AppendBag() {
    // The size in bytes gives the index: 12 bytes of generators mean the next one is number 3.
    AppendLittleEndian(bags_, static_cast<std::uint32_t>(generators_.size() / kGeneratorSize), 2);
    AppendLittleEndian(bags_, static_cast<std::uint32_t>(modulators_.size() / kModulatorSize), 2);
    ++bagCount_;
  }

  std::vector<std::uint8_t> bags_, generators_, modulators_;
  std::uint16_t bagCount_ = 0;
};

void AppendName(std::vector<std::uint8_t>& out, const Name& name) {
  out.insert(out.end(), name.begin(), name.end());
}

// The bytes after the text stay zero. The text must not be longer than a Name.
Name TerminalName(std::string_view text) {
  Name name{};
  std::ranges::copy(text, name.begin());
  return name;
}

void AppendPresets(std::vector<std::uint8_t>& out, const std::vector<Preset>& presets) {
  std::vector<std::uint8_t> headers;
  ZoneRecords zones;
  // Writes the 38 bytes of a phdr record in field order. The bag index is read from `zones` at the
  // moment of the call, so when this runs matters.
  const auto appendHeader = [&](const Preset& preset) {
    AppendName(headers, preset.name);
    AppendLittleEndian(headers, preset.program, 2);
    AppendLittleEndian(headers, preset.bank, 2);
    AppendLittleEndian(headers, zones.bagCount(), 2);
    AppendLittleEndian(headers, preset.library, 4);
    AppendLittleEndian(headers, preset.genre, 4);
    AppendLittleEndian(headers, preset.morphology, 4);
  };
  for (const auto& preset : presets) {
    // Header before zones: if the first preset has 2 zones, it gets bag index 0 and the second
    // preset gets 2.
    appendHeader(preset);
    for (const auto& zone : preset.zones) zones.Add(zone);
  }
  // Comes after all zones, so its bag index is their total and closes the last preset's range.
  appendHeader(Preset{.name = TerminalName("EOP")});
  AppendChunk(out, "phdr", headers);
  zones.AppendTo(out, "pbag", "pmod", "pgen");
}

void AppendInstruments(std::vector<std::uint8_t>& out, const std::vector<Instrument>& instruments) {
  std::vector<std::uint8_t> headers;
  ZoneRecords zones;
  // Works as for presets: each header takes the bag count before its zones are added, and the
  // terminal one takes the total.
  const auto appendHeader = [&](const Instrument& instrument) {
    AppendName(headers, instrument.name);
    AppendLittleEndian(headers, zones.bagCount(), 2);
  };
  for (const auto& instrument : instruments) {
    appendHeader(instrument);
    for (const auto& zone : instrument.zones) zones.Add(zone);
  }
  appendHeader(Instrument{.name = TerminalName("EOI")});
  AppendChunk(out, "inst", headers);
  zones.AppendTo(out, "ibag", "imod", "igen");
}

void AppendSamples(std::vector<std::uint8_t>& out, const std::vector<Sample>& samples) {
  std::vector<std::uint8_t> headers;
  // Name 20, five numbers of 4, two single bytes and two numbers of 2 make the 46 bytes of a
  // record.
  const auto appendHeader = [&](const Sample& sample) {
    AppendName(headers, sample.name);
    for (auto position : {sample.start, sample.end, sample.loopStart, sample.loopEnd, sample.sampleRate})
      AppendLittleEndian(headers, position, 4);
    headers.push_back(sample.originalKey);
    // The cast keeps the bits: a correction of -1 is stored as 0xFF, and SampleOf turns it back
    // into -1.
    headers.push_back(static_cast<std::uint8_t>(sample.correction));
    AppendLittleEndian(headers, sample.link, 2);
    AppendLittleEndian(headers, sample.type, 2);
  };
  for (const auto& sample : samples) appendHeader(sample);
  appendHeader(Sample{.name = TerminalName("EOS")});
  AppendChunk(out, "shdr", headers);
}

}  // namespace

std::optional<Tables> ReadTables(std::span<const std::uint8_t> pdta) {
  const auto chunks = RecordChunksOf(pdta);
  if (!chunks) return std::nullopt;
  const auto& records = *chunks;
  // Generators go before modulators in this call, although pmod precedes pgen in the list. Both
  // are Records, so the compiler would not notice a swap.
  auto presetZones = ZonesOfHeaders(records[kPhdr], kPresetBag, records[kPbag], records[kPgen],
                                    records[kPmod]);
  auto instrumentZones = ZonesOfHeaders(records[kInst], kInstrumentBag, records[kIbag],
                                        records[kIgen], records[kImod]);
  if (!presetZones || !instrumentZones) return std::nullopt;

  Tables tables;
  const Records& presets = records[kPhdr];
  // ZonesOfHeaders gives one entry for each header but the terminal, in order, so entry i belongs
  // to record i.
  for (std::size_t i = 0; i < presetZones->size(); ++i)
    tables.presets.push_back({presets.NameOf(i),
                              static_cast<std::uint16_t>(presets.Field(i, kPresetProgram, 2)),
                              static_cast<std::uint16_t>(presets.Field(i, kPresetBank, 2)),
                              presets.Field(i, kPresetLibrary, 4), presets.Field(i, kPresetGenre, 4),
                              presets.Field(i, kPresetMorphology, 4), std::move((*presetZones)[i])});
  for (std::size_t i = 0; i < instrumentZones->size(); ++i)
    tables.instruments.push_back({records[kInst].NameOf(i), std::move((*instrumentZones)[i])});
  // The last sample record is the terminal one and is left out; AppendSamples writes a new one.
  for (std::size_t i = 0; i + 1 < records[kShdr].count(); ++i)
    tables.samples.push_back(SampleOf(records[kShdr], i));
  return tables;
}

std::vector<std::uint8_t> WriteTables(const Tables& tables) {
  std::vector<std::uint8_t> out;
  // The three calls together write the chunks in the order of kRecordChunks.
  AppendPresets(out, tables.presets);
  AppendInstruments(out, tables.instruments);
  AppendSamples(out, tables.samples);
  return out;
}

}  // namespace sound_font
