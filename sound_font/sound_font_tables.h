// The presets, instruments and samples of a SoundFont 2 file (its "pdta" list), each with its
// zones gathered from the bag, generator and modulator records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sound_font {

using Name = std::array<char, 20>;

// The generators that name things or choose zones.
enum GeneratorOperation : std::uint16_t {
  kInstrument = 41,
  kKeyRange = 43,
  kVelocityRange = 44,
  kSampleId = 53,
};

enum SampleType : std::uint16_t {
  kMonoSample = 1,
  kRightSample = 2,
  kLeftSample = 4,
  kLinkedSample = 8,
  kCompressedSample = 0x10,
  kRomSample = 0x8000,
};

struct Generator {
  std::uint16_t operation = 0;
  std::uint16_t amount = 0;
};

using Modulator = std::array<std::uint8_t, 10>;  // kept as it is: no field names anything

struct Zone {
  std::vector<Generator> generators;
  std::vector<Modulator> modulators;
};

struct Preset {
  Name name{};
  std::uint16_t program = 0;
  std::uint16_t bank = 0;
  std::uint32_t library = 0;
  std::uint32_t genre = 0;
  std::uint32_t morphology = 0;
  std::vector<Zone> zones{};
};

struct Instrument {
  Name name{};
  std::vector<Zone> zones{};
};

struct Sample {
  Name name{};
  std::uint32_t start = 0;  // sample points in the smpl chunk; end is one past the last
  std::uint32_t end = 0;
  std::uint32_t loopStart = 0;
  std::uint32_t loopEnd = 0;
  std::uint32_t sampleRate = 0;
  std::uint8_t originalKey = 0;
  std::int8_t correction = 0;
  std::uint16_t link = 0;
  std::uint16_t type = 0;
};

struct Tables {
  std::vector<Preset> presets;  // the terminal records are not among them
  std::vector<Instrument> instruments;
  std::vector<Sample> samples;
};

// Reads the sub-chunks of a pdta list. Nothing when one of the nine is missing, a record chunk's
// length is not a whole number of records, or a bag, generator or modulator index runs backwards
// or past its chunk.
std::optional<Tables> ReadTables(std::span<const std::uint8_t> pdta);

// The bytes of a pdta list's sub-chunks (after the list's type), terminal records included.
std::vector<std::uint8_t> WriteTables(const Tables& tables);

}  // namespace sound_font
