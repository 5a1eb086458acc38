// A small SoundFont 2 file for tests: four samples of ten points, two instruments, three presets.
//   samples      low, high (mono), left and right (a stereo pair); point i of sample s is 100 s + i
//   instruments  keys: a global zone, keys 0-59 on low, 60-127 on high
//                stereo: velocities 0-63 on left, every velocity on right
//   presets      piano (0:0): a global zone, every key on keys
//                pad (0:1): keys 0-63 on keys, 64-127 on stereo
//                drums (128:0): stereo
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "sound_font/riff_chunks.h"
#include "sound_font/sound_font_tables.h"

namespace test_sound_font {

using namespace sound_font;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kPointsPerSample = 10;
constexpr std::uint32_t kSampleSpacing = kPointsPerSample + 46;
constexpr std::uint16_t kInitialAttenuation = 48;

inline Name NameOf(std::string_view text) {
  Name name{};
  std::memcpy(name.data(), text.data(), std::min(text.size(), name.size()));
  return name;
}

inline std::uint16_t Range(int low, int high) { return static_cast<std::uint16_t>(high << 8 | low); }

inline Tables SmallTables() {
  Tables tables;
  const auto sample = [&](std::string_view name, std::uint16_t type, std::uint16_t link) {
    const std::uint32_t start = static_cast<std::uint32_t>(tables.samples.size()) * kSampleSpacing;
    tables.samples.push_back({NameOf(name), start, start + kPointsPerSample, start + 2, start + 8,
                              44100, 60, 0, link, type});
  };
  sample("low", kMonoSample, 0);
  sample("high", kMonoSample, 0);
  sample("left", kLeftSample, 3);
  sample("right", kRightSample, 2);

  Modulator modulator{};
  modulator[2] = kInitialAttenuation;
  tables.instruments = {
      {NameOf("keys"),
       {{{{kInitialAttenuation, 10}}, {}},
        {{{kKeyRange, Range(0, 59)}, {kSampleId, 0}}, {}},
        {{{kKeyRange, Range(60, 127)}, {kSampleId, 1}}, {}}}},
      {NameOf("stereo"),
       {{{{kVelocityRange, Range(0, 63)}, {kSampleId, 2}}, {}}, {{{kSampleId, 3}}, {}}}}};
  tables.presets = {
      {NameOf("piano"), 0, 0, 0, 0, 0, {{{}, {modulator}}, {{{kKeyRange, Range(0, 127)}, {kInstrument, 0}}, {}}}},
      {NameOf("pad"), 1, 0, 0, 0, 0,
       {{{{kKeyRange, Range(0, 63)}, {kInstrument, 0}}, {}},
        {{{kKeyRange, Range(64, 127)}, {kInstrument, 1}}, {}}}},
      {NameOf("drums"), 0, 128, 0, 0, 0, {{{{kInstrument, 1}}, {}}}}};
  return tables;
}

// The points of the samples above, each followed by 46 zero points.
inline Bytes SmallSampleData() {
  Bytes data(4 * kSampleSpacing * 2);
  for (std::uint32_t sample = 0; sample < 4; ++sample)
    for (std::uint32_t i = 0; i < kPointsPerSample; ++i) {
      const std::uint16_t point = static_cast<std::uint16_t>(100 * sample + i);
      data[2 * (sample * kSampleSpacing + i)] = point & 0xFF;
      data[2 * (sample * kSampleSpacing + i) + 1] = point >> 8;
    }
  return data;
}

// The parts of a file that tests vary.
struct Parts {
  Bytes pdta = WriteTables(SmallTables());  // the sub-chunks of the pdta list
  Bytes samples = SmallSampleData();
  Bytes samples24{};  // an sm24 chunk unless empty
  std::uint8_t major = 2;  // of the version
};

inline Bytes SoundFontBytes(const Parts& parts) {
  Bytes info, sampleList, body{'s', 'f', 'b', 'k'};
  AppendChunk(info, "ifil", Bytes{parts.major, 0, 4, 0});
  AppendChunk(info, "isng", Bytes{'E', 'M', 'U', '8', '0', '0', '0', 0});
  AppendChunk(info, "INAM", Bytes{'S', 'm', 'a', 'l', 'l', 0});
  AppendChunk(sampleList, "smpl", parts.samples);
  if (!parts.samples24.empty()) AppendChunk(sampleList, "sm24", parts.samples24);
  AppendList(body, "INFO", info);
  AppendList(body, "sdta", sampleList);
  AppendList(body, "pdta", parts.pdta);
  Bytes file;
  AppendChunk(file, "RIFF", body);
  return file;
}

inline Bytes SmallSoundFont() { return SoundFontBytes({}); }

// Where the bytes of the first chunk named `id` begin.
inline std::size_t ChunkBytesAt(const Bytes& file, std::string_view id) {
  const auto at = std::search(file.begin(), file.end(), id.begin(), id.end());
  return static_cast<std::size_t>(at - file.begin()) + 8;
}

inline void Put(Bytes& file, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) file[at + i] = value >> 8 * i & 0xFF;
}

}  // namespace test_sound_font
