// Any bytes as a SoundFont: trimming must neither crash nor read outside them. The first three
// bytes choose a note (drum bank and program, key, velocity); the rest is the file. A file that
// trims, trimmed again for the same note, gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "sound_font/melody_sound_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const MelodyNote note{static_cast<std::uint16_t>(data[0] & 1 ? 128 : 0),
                        static_cast<std::uint8_t>(data[0] >> 1), static_cast<std::uint8_t>(data[1] & 0x7F),
                        static_cast<std::uint8_t>(data[2] & 0x7F)};
  const std::span notes(&note, 1);
  MemoryBytes file(std::span(data + 3, size - 3));
  const auto trimmed = TrimmedSoundFont(file, notes);
  if (!trimmed) return 0;
  MemoryBytes again(*trimmed);
  if (TrimmedSoundFont(again, notes) != trimmed) std::abort();
  return 0;
}
