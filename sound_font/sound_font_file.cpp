/*
 * Checks a sound font from the outside in: the RIFF header, the three lists, then the contents of
 * each. The INFO and pdta lists are loaded into memory, while sample chunks are only located. Any
 * failed check gives up the whole file.
 */
#include "sound_font/sound_font_file.h"

#include <algorithm>
#include <array>

#include "sound_font/little_endian.h"

namespace {

constexpr std::uint64_t kRiffHeaderSize = 12;
constexpr std::uint32_t kSupportedMajorVersion = 2;  // 3 holds compressed samples

std::optional<std::vector<std::uint8_t>> BytesOf(ByteSource& source, const RiffChunk& chunk) {
  std::vector<std::uint8_t> bytes(chunk.size);
  if (!source.Read(chunk.offset, bytes)) return std::nullopt;
  return bytes;
}

// The end of the RIFF chunk that makes up the file, when it is an "sfbk" one.
std::optional<std::uint64_t> SoundFontEnd(ByteSource& source) {
  std::array<std::uint8_t, kRiffHeaderSize> header;
  if (!source.Read(0, header) || !std::ranges::equal(std::span(header).first(4), std::string_view("RIFF")) ||
      !std::ranges::equal(std::span(header).last(4), std::string_view("sfbk")))
    return std::nullopt;
  // The RIFF length does not count its own 8-byte header: a length of 100 ends at 108. The 64-bit
  // sum cannot wrap.
  return 8 + std::uint64_t{LittleEndian(std::span(header).subspan(4, 4))};
}

bool HasSupportedVersion(std::span<const std::uint8_t> info) {
  // Wrapping the loaded list makes chunk offsets relative to `info`, which is what the subspan
  // below needs.
  MemoryBytes source(info);
  const auto chunks = ChunksIn(source, 0, info.size());
  const RiffChunk* version = chunks ? FindChunk(*chunks, "ifil") : nullptr;
  // The major version is the first two bytes of "ifil", the minor the next two.
  return version && version->size >= 4 &&
         LittleEndian(info.subspan(version->offset, 2)) == kSupportedMajorVersion;
}

// A 24-bit sample chunk holds one byte for each point of the 16-bit one, padded to an even size.
bool Matches(const RiffChunk& samples24, const RiffChunk& samples) {
  // A chunk of 6 bytes has 3 points, so its partner must have 4 bytes.
  const std::uint32_t points = samples.size / 2;
  return samples24.size == points + (points & 1);
}

}  // namespace

std::optional<SoundFontFile> ReadSoundFontFile(ByteSource& source) {
  const auto end = SoundFontEnd(source);
  // ChunksIn also refuses an end beyond the source, so a file cut short fails here.
  const auto top = end ? ChunksIn(source, kRiffHeaderSize, *end) : std::nullopt;
  if (!top) return std::nullopt;
  const auto infoList = FindList(source, *top, "INFO");
  const auto sampleList = FindList(source, *top, "sdta");
  const auto tableList = FindList(source, *top, "pdta");
  if (!infoList || !sampleList || !tableList) return std::nullopt;

  SoundFontFile file;
  auto info = BytesOf(source, *infoList);
  if (!info || !HasSupportedVersion(*info)) return std::nullopt;
  file.info = std::move(*info);

  // These chunks are listed from the source itself, so the offsets stored in `file` stay valid for
  // reading samples from it later.
  const auto sampleChunks = ChunksIn(source, sampleList->offset, sampleList->offset + sampleList->size);
  const RiffChunk* samples = sampleChunks ? FindChunk(*sampleChunks, "smpl") : nullptr;
  if (!samples) return std::nullopt;
  file.samples = *samples;
  if (const RiffChunk* samples24 = FindChunk(*sampleChunks, "sm24")) {
    // A partner of the wrong size refuses the file; it is not just left out.
    if (!Matches(*samples24, *samples)) return std::nullopt;
    file.samples24 = *samples24;
  }

  const auto pdta = BytesOf(source, *tableList);
  // ReadTables copies what it keeps, so the tables outlive the local `pdta`.
  auto tables = pdta ? sound_font::ReadTables(*pdta) : std::nullopt;
  if (!tables) return std::nullopt;
  file.tables = std::move(*tables);
  return file;
}
