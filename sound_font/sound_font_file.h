// The parts of a SoundFont 2 file that trimming needs, read sparingly: the INFO list and the
// pdta list whole, and of the sample data only where it lies.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sound_font/byte_source.h"
#include "sound_font/riff_chunks.h"
#include "sound_font/sound_font_tables.h"

struct SoundFontFile {
  std::vector<std::uint8_t> info;  // the INFO list's sub-chunks as they are
  RiffChunk samples;  // smpl: 16-bit sample points
  std::optional<RiffChunk> samples24;  // sm24: the low byte of each point, for 24-bit samples
  sound_font::Tables tables;
};

// Nothing unless `source` is a RIFF "sfbk" file of version 2 whose chunks lie inside it, with an
// INFO list holding its version, a sdta list holding a smpl chunk (and an sm24 chunk of one byte
// a point, if any), and a pdta list that ReadTables reads.
std::optional<SoundFontFile> ReadSoundFontFile(ByteSource& source);
