#pragma once
// The balloon's soft shadow: a grey level per pixel that multiplies what lies beneath.
#include <cstdint>

#include "balloon/balloon_grid.h"
#include "balloon/balloon_settings.h"

namespace balloon {

// The grey of the shadow's mask inside the outline: its darkness, lightened by the balloon's
// transparency.
int ShadowGrey(const Settings& settings);

// The outline's mask in the shadow's grey, shrunk by the softness and centred, averaged over a
// softness × softness box and moved by the shadow's offset; 255 (no shadow) elsewhere. It is
// larger than the outline by the offset, to the right and downwards.
Grid<std::uint8_t> ShadowMask(const Grid<std::uint8_t>& outline, const Settings& settings);

}  // namespace balloon
