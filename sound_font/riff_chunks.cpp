/*
 * Finds chunks in a byte source and builds new ones in memory. ChunksIn lists only where chunks
 * lie, without loading their bytes; FindChunk and FindList choose from that list, and the body
 * FindList returns can go back into ChunksIn to descend one level.
 */
#include "sound_font/riff_chunks.h"

#include <algorithm>

#include "sound_font/little_endian.h"

namespace {

constexpr std::uint64_t kHeaderSize = 8;

}  // namespace

std::optional<std::vector<RiffChunk>> ChunksIn(ByteSource& source, std::uint64_t from,
                                               std::uint64_t to) {
  if (to > source.Size()) return std::nullopt;
  std::vector<RiffChunk> chunks;
  for (std::uint64_t at = from; at < to;) {
    std::array<std::uint8_t, kHeaderSize> header;
    // A header cut off by `to` refuses the whole range. The loop condition keeps `to - at` from
    // wrapping.
    if (to - at < kHeaderSize || !source.Read(at, header)) return std::nullopt;
    RiffChunk chunk;
    std::copy_n(header.begin(), 4, chunk.id.begin());
    chunk.offset = at + kHeaderSize;
    chunk.size = LittleEndian(std::span(header).subspan(4));
    if (chunk.size > to - chunk.offset) return std::nullopt;
    chunks.push_back(chunk);
    // Chunks start at even distances: one at 0 with 5 bytes ends at 13, so the next is at 14. If
    // the last padding byte is absent, `at` passes `to` and the loop simply ends.
    at = chunk.offset + chunk.size + (chunk.size & 1);
  }
  return chunks;
}

const RiffChunk* FindChunk(std::span<const RiffChunk> chunks, std::string_view name) {
  const auto found = std::ranges::find_if(chunks, [&](const RiffChunk& chunk) { return chunk.Is(name); });
  // The pointer leads into the caller's chunks and lives only as long as they do.
  return found == chunks.end() ? nullptr : &*found;
}

std::optional<RiffChunk> FindList(ByteSource& source, std::span<const RiffChunk> chunks,
                                  std::string_view type) {
  for (const auto& chunk : chunks) {
    std::array<std::uint8_t, 4> letters;
    // The size test also protects the subtraction of 4 below. A LIST that is too short or
    // unreadable is passed over, not treated as an error.
    if (!chunk.Is("LIST") || chunk.size < letters.size() || !source.Read(chunk.offset, letters) ||
        !std::ranges::equal(letters, type))
      continue;
    RiffChunk body{{}, chunk.offset + letters.size(), chunk.size - 4};
    std::ranges::copy(type, body.id.begin());
    return body;
  }
  return std::nullopt;
}

void AppendChunkHeader(std::vector<std::uint8_t>& out, std::string_view id, std::uint64_t size) {
  out.insert(out.end(), id.begin(), id.end());
  AppendLittleEndian(out, static_cast<std::uint32_t>(size), 4);
}

void AppendChunk(std::vector<std::uint8_t>& out, std::string_view id,
                 std::span<const std::uint8_t> bytes) {
  AppendChunkHeader(out, id, bytes.size());
  out.insert(out.end(), bytes.begin(), bytes.end());
  // The padding byte is not part of the length written in the header.
  if (bytes.size() & 1) out.push_back(0);
}

void AppendList(std::vector<std::uint8_t>& out, std::string_view type,
                std::span<const std::uint8_t> body) {
  // The length covers the type's letters but no padding: a body of 5 bytes gives 9, with one zero
  // after it.
  AppendChunkHeader(out, "LIST", type.size() + body.size());
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
}
