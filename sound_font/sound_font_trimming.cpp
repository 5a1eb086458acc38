#include "sound_font/sound_font_trimming.h"

#include <algorithm>
#include <map>
#include <set>

namespace sound_font {
namespace {

struct Sound {
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
  auto operator<=>(const Sound&) const = default;
};
using Sounds = std::set<Sound>;

// The instruments (or samples) that kept zones name: new index by old, and the sounds that reach
// each through those zones.
struct Named {
  std::map<std::uint16_t, std::uint16_t> newIndex;
  std::vector<std::uint16_t> oldIndex;
  std::vector<Sounds> sounds;

  std::uint16_t Add(std::uint16_t old, const Sounds& reaching) {
    const auto [at, added] = newIndex.emplace(old, static_cast<std::uint16_t>(oldIndex.size()));
    if (added) {
      oldIndex.push_back(old);
      sounds.emplace_back();
    }
    sounds[at->second].insert(reaching.begin(), reaching.end());
    return at->second;
  }
};

// A range generator counts only where the format allows it: the key range first, the velocity
// range first or after the key range. Without one a zone takes every key and velocity; the ranges
// of a global zone are not applied to the other zones, which can only keep more.
bool Holds(const Zone& zone, const Sound& sound) {
  const auto inside = [](std::uint16_t range, std::uint8_t value) {
    return (range & 0xFF) <= value && value <= range >> 8;
  };
  const auto& generators = zone.generators;
  std::size_t at = 0;
  if (at < generators.size() && generators[at].operation == kKeyRange)
    if (!inside(generators[at++].amount, sound.key)) return false;
  if (at < generators.size() && generators[at].operation == kVelocityRange)
    if (!inside(generators[at].amount, sound.velocity)) return false;
  return true;
}

// The zones that `sounds` can reach. `naming` is the generator that names what a zone plays;
// `count` how many of those there are.
std::optional<std::vector<Zone>> KeptZones(const std::vector<Zone>& zones, GeneratorOperation naming,
                                           std::size_t count, const Sounds& sounds, Named& named) {
  std::vector<Zone> kept;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const auto& generators = zones[i].generators;
    const auto name = std::ranges::find(generators, naming, &Generator::operation);
    if (name == generators.end()) {
      if (i == 0) kept.push_back(zones[i]);  // the global zone
      continue;
    }
    Sounds reaching;
    std::ranges::copy_if(sounds, std::inserter(reaching, reaching.end()),
                         [&](const Sound& sound) { return Holds(zones[i], sound); });
    if (reaching.empty()) continue;
    if (name->amount >= count) return std::nullopt;
    Zone zone{{generators.begin(), name + 1}, zones[i].modulators};
    zone.generators.back().amount = named.Add(name->amount, reaching);
    kept.push_back(std::move(zone));
  }
  return kept;
}

// The sounds of each preset the notes choose, by bank and program.
std::map<std::pair<std::uint16_t, std::uint16_t>, Sounds> SoundsByPreset(std::span<const MelodyNote> notes) {
  std::map<std::pair<std::uint16_t, std::uint16_t>, Sounds> presets;
  for (const auto& note : notes) presets[{note.bank, note.program}].insert({note.key, note.velocity});
  return presets;
}

// A stereo sample keeps its link when the other side is kept too; else it is mono.
Sample Relinked(Sample sample, const Named& samples) {
  constexpr std::uint16_t kStereo = kRightSample | kLeftSample | kLinkedSample;
  if (!(sample.type & kStereo)) return sample;
  if (const auto other = samples.newIndex.find(sample.link); other != samples.newIndex.end()) {
    sample.link = other->second;
  } else {
    sample.link = 0;
    sample.type = static_cast<std::uint16_t>((sample.type & ~kStereo) | kMonoSample);
  }
  return sample;
}

}  // namespace
}  // namespace sound_font

std::optional<sound_font::Tables> KeptTables(const sound_font::Tables& font,
                                             std::span<const MelodyNote> notes) {
  using namespace sound_font;
  if (notes.empty()) return std::nullopt;
  Tables kept;
  Named instruments;
  for (const auto& [choice, sounds] : SoundsByPreset(notes)) {
    const auto preset = std::ranges::find(font.presets, choice, [](const Preset& preset) {
      return std::pair(preset.bank, preset.program);
    });
    if (preset == font.presets.end()) return std::nullopt;
    auto zones = KeptZones(preset->zones, kInstrument, font.instruments.size(), sounds, instruments);
    if (!zones) return std::nullopt;
    kept.presets.push_back(*preset);
    kept.presets.back().zones = std::move(*zones);
  }

  Named samples;
  for (std::size_t i = 0; i < instruments.oldIndex.size(); ++i) {
    const Instrument& instrument = font.instruments[instruments.oldIndex[i]];
    auto zones = KeptZones(instrument.zones, kSampleId, font.samples.size(), instruments.sounds[i], samples);
    if (!zones) return std::nullopt;
    kept.instruments.push_back({instrument.name, std::move(*zones)});
  }

  for (const auto old : samples.oldIndex) kept.samples.push_back(Relinked(font.samples[old], samples));
  return kept;
}
