/*
 * Reads the font's tables, cuts them down to the notes, and writes a new file from them; a refusal
 * by either of the first two steps yields nothing.
 */
#include "notice/melody_sound_font.h"

#include "notice/sound_font_file.h"
#include "notice/sound_font_trimming.h"
#include "notice/sound_font_writing.h"

std::optional<std::vector<std::uint8_t>> TrimmedSoundFont(ByteSource& soundFont,
                                                          std::span<const MelodyNote> notes) {
  const auto file = ReadSoundFontFile(soundFont);
  if (!file) return std::nullopt;
  auto kept = KeptTables(file->tables, notes);
  if (!kept) return std::nullopt;
  return WriteSoundFont(soundFont, *file, std::move(*kept));
}
