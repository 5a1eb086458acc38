// The chunks of a RIFF file: a four-letter id, a 32-bit length and the bytes, padded to an even
// length. A LIST chunk's bytes begin with the four letters of its type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sound_font/byte_source.h"

struct RiffChunk {
  std::array<char, 4> id{};
  std::uint64_t offset = 0;  // of its first byte after the id and length
  std::uint32_t size = 0;
  bool Is(std::string_view name) const { return std::string_view(id.data(), id.size()) == name; }
};

// The chunks that follow one another from `from` to `to` in `source`. Nothing when a chunk's
// header or bytes run past `to` or past the end of the source.
std::optional<std::vector<RiffChunk>> ChunksIn(ByteSource& source, std::uint64_t from,
                                               std::uint64_t to);

// The first chunk named `name`, if any.
const RiffChunk* FindChunk(std::span<const RiffChunk> chunks, std::string_view name);

// The body of the first LIST chunk of type `type`, after the type's four letters, as a chunk
// named for the type; nothing when there is none.
std::optional<RiffChunk> FindList(ByteSource& source, std::span<const RiffChunk> chunks,
                                  std::string_view type);

// Appends a chunk's id and length, for bytes that follow.
void AppendChunkHeader(std::vector<std::uint8_t>& out, std::string_view id, std::uint64_t size);
// Appends a chunk, padded to an even length.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view id,
                 std::span<const std::uint8_t> bytes);
// Appends a LIST chunk of type `type` holding `body`.
void AppendList(std::vector<std::uint8_t>& out, std::string_view type,
                std::span<const std::uint8_t> body);
