// A SoundFont 2 file made in memory that holds only what a melody plays: the presets its notes
// choose, the zones those notes can sound and the samples of those zones. A synthesizer that
// loads it sounds the melody as with the whole SoundFont, for a fraction of the memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sound_font/byte_source.h"
#include "melody/melody_notes.h"

// The trimmed file for `notes`, reading of `soundFont` only its header lists and the samples it
// keeps. Nothing when there are no notes, or `soundFont` is not a SoundFont 2 file this program
// understands, is malformed, or lacks a preset that a note chooses: the caller loads the whole
// file then.
std::optional<std::vector<std::uint8_t>> TrimmedSoundFont(ByteSource& soundFont,
                                                          std::span<const MelodyNote> notes);
