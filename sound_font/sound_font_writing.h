// Writing a SoundFont 2 file in memory from the tables it is to hold, with the data of their
// samples copied from the file they came from.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sound_font/byte_source.h"
#include "sound_font/sound_font_file.h"
#include "sound_font/sound_font_tables.h"

// The file: `from`'s INFO list (with a sound engine and a name added if it lacks them), each
// sample's points read from `source` and followed by 46 zero points, its positions moved to match
// (loop points outside the sample moved to its ends), and `tables`. Nothing when a sample's points
// lie outside `from`'s sample chunk, are not there (ROM samples) or are compressed, or when the
// samples come to more points than `from` holds.
std::optional<std::vector<std::uint8_t>> WriteSoundFont(ByteSource& source, const SoundFontFile& from,
                                                        sound_font::Tables tables);
