#pragma once
// The soft bump's 256 shades: colour 3 at 0, colour 2 at 128, colour 1 at 255, mixed in between,
// every shade then moved a little towards colour 1.
#include <array>

#include "balloon/balloon_settings.h"

namespace balloon {

using Palette = std::array<Rgb, 256>;

Palette SoftBumpPalette(const Settings& settings);

}  // namespace balloon
