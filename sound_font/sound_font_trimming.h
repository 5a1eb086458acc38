// What of a SoundFont the notes of a melody can sound: the presets they choose, the zones of those
// presets and of their instruments whose key and velocity ranges hold one of the notes, and the
// samples of those zones.
#pragma once

#include <optional>
#include <span>

#include "melody/melody_notes.h"
#include "sound_font/sound_font_tables.h"

// The kept presets, instruments and samples, instruments and samples numbered anew in the order
// they are first named, every global zone kept. A zone's generators after the one that names its
// instrument or sample are dropped, as players ignore them; the other zones that name nothing are
// dropped too. A stereo link to a sample that is not kept is cleared, the sample made mono.
// Nothing when there are no notes, a note's preset is not in `font`, or a zone names an
// instrument or sample that is not there.
std::optional<sound_font::Tables> KeptTables(const sound_font::Tables& font,
                                             std::span<const MelodyNote> notes);
