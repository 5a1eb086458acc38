/*
 * Chains reading, trimming and writing of a sound font. The source is needed until the end,
 * because the writing step takes it along with the tables that were kept.
 */
#include "sound_font/melody_sound_font.h"

#include "sound_font/sound_font_file.h"
#include "sound_font/sound_font_trimming.h"
#include "sound_font/sound_font_writing.h"

std::optional<std::vector<std::uint8_t>> TrimmedSoundFont(ByteSource& soundFont,
                                                          std::span<const MelodyNote> notes) {
  const auto file = ReadSoundFontFile(soundFont);
  if (!file) return std::nullopt;
  auto kept = KeptTables(file->tables, notes);
  if (!kept) return std::nullopt;
  return WriteSoundFont(soundFont, *file, std::move(*kept));
}
