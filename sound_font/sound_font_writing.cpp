#include "sound_font/sound_font_writing.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "sound_font/riff_chunks.h"

namespace {

using sound_font::Sample;

// Each sample's points are followed by this many zero points, which players may read past its end.
constexpr std::uint64_t kSilentPoints = 46;

// INFO sub-chunks that the format asks for, with what is written when the source has none.
struct InfoDefault {
  std::string_view id;
  std::string_view text;
};
constexpr InfoDefault kInfoDefaults[] = {{"isng", "EMU8000"}, {"INAM", "Alarm melody sounds"}};

std::vector<std::uint8_t> InfoWithDefaults(const std::vector<std::uint8_t>& info) {
  std::vector<std::uint8_t> out = info;
  MemoryBytes source(info);
  const auto chunks = ChunksIn(source, 0, info.size());
  for (const auto& [id, text] : kInfoDefaults) {
    if (chunks && FindChunk(*chunks, id)) continue;
    std::vector<std::uint8_t> zeroEnded(text.begin(), text.end());
    zeroEnded.resize(text.size() + 2 - text.size() % 2);  // one or two zeros: an even size
    AppendChunk(out, id, zeroEnded);
  }
  return out;
}

bool Copyable(const Sample& sample, std::uint64_t sourcePoints) {
  using namespace sound_font;
  return !(sample.type & (kRomSample | kCompressedSample)) && sample.start <= sample.end &&
         sample.end <= sourcePoints;
}

// The points that the samples take in the new file, each followed by its silent points.
std::optional<std::uint64_t> PointsOf(const std::vector<Sample>& samples, std::uint64_t sourcePoints) {
  std::uint64_t points = 0;
  for (const auto& sample : samples) {
    if (!Copyable(sample, sourcePoints)) return std::nullopt;
    points += sample.end - sample.start + kSilentPoints;
  }
  // Samples that share points in the source could come to more than it holds: such a file is no
  // smaller than the source. Sizes must also fit the 32-bit lengths of the chunks.
  if (points > sourcePoints + kSilentPoints * samples.size() ||
      points > std::numeric_limits<std::uint32_t>::max() / 4)
    return std::nullopt;
  return points;
}

// Appends `count` bytes read from `source` at `offset` and `zeros` zero bytes.
bool AppendRead(std::vector<std::uint8_t>& out, ByteSource& source, std::uint64_t offset,
                std::uint64_t count, std::uint64_t zeros) {
  const std::size_t at = out.size();
  out.resize(at + count + zeros);
  return source.Read(offset, std::span(out).subspan(at, count));
}

// Each sample's points, `size` bytes a point, each followed by its silent points.
bool AppendPoints(std::vector<std::uint8_t>& out, ByteSource& source, const RiffChunk& chunk,
                  std::uint64_t size, const std::vector<Sample>& samples) {
  return std::ranges::all_of(samples, [&](const Sample& sample) {
    return AppendRead(out, source, chunk.offset + size * sample.start, size * (sample.end - sample.start),
                      size * kSilentPoints);
  });
}

// The samples' positions where AppendPoints put them; loop points outside a sample go to its ends.
void MoveToNewPlaces(std::vector<Sample>& samples) {
  std::uint32_t at = 0;
  for (auto& sample : samples) {
    const auto moved = [&](std::uint32_t position) {
      return at + std::clamp(position, sample.start, sample.end) - sample.start;
    };
    sample.loopStart = moved(sample.loopStart);
    sample.loopEnd = moved(sample.loopEnd);
    sample.end = moved(sample.end);
    sample.start = at;
    at = sample.end + kSilentPoints;
  }
}

// The sdta list: smpl (and sm24) with the points of `samples`, which are where the source has them.
bool AppendSampleData(std::vector<std::uint8_t>& out, ByteSource& source, const SoundFontFile& from,
                      const std::vector<Sample>& samples, std::uint64_t points) {
  const std::uint64_t bytes24 = from.samples24 ? points + (points & 1) : 0;
  AppendChunkHeader(out, "LIST", 4 + 8 + 2 * points + (from.samples24 ? 8 + bytes24 : 0));
  out.insert(out.end(), {'s', 'd', 't', 'a'});
  AppendChunkHeader(out, "smpl", 2 * points);
  if (!AppendPoints(out, source, from.samples, 2, samples)) return false;
  if (from.samples24) {
    AppendChunkHeader(out, "sm24", bytes24);
    if (!AppendPoints(out, source, *from.samples24, 1, samples)) return false;
    out.resize(out.size() + (points & 1));
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteSoundFont(ByteSource& source, const SoundFontFile& from,
                                                        sound_font::Tables tables) {
  const auto points = PointsOf(tables.samples, from.samples.size / 2);
  if (!points) return std::nullopt;
  const auto samplesInSource = tables.samples;
  MoveToNewPlaces(tables.samples);
  const auto info = InfoWithDefaults(from.info);
  const auto pdta = sound_font::WriteTables(tables);
  // Written in place: the sample data, most of the file, is read straight into it.
  const std::uint64_t size = 12 + 12 + info.size() + 12 + 8 + 2 * *points +
                             (from.samples24 ? 8 + *points + 1 : 0) + 12 + pdta.size();
  if (size - 8 > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  std::vector<std::uint8_t> out{'R', 'I', 'F', 'F', 0, 0, 0, 0, 's', 'f', 'b', 'k'};
  out.reserve(size);
  AppendList(out, "INFO", info);
  if (!AppendSampleData(out, source, from, samplesInSource, *points)) return std::nullopt;
  AppendList(out, "pdta", pdta);
  const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = riffSize >> 8 * i & 0xFF;
  return out;
}
