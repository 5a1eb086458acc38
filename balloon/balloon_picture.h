#pragma once
// The balloon's picture before its text: the filled body and stem inside a black border, and
// the shadow that goes beneath.
#include <cstdint>

#include "balloon/balloon_fill.h"
#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

namespace balloon {

struct Picture {
  Grid<std::uint32_t> colours;  // 0xffRRGGBB on the outline; the size of the layout's window
  Grid<std::uint8_t> outline;   // 1 on the body and the stem
  Grid<std::uint8_t> shadow;    // the window and the shadow's offset: ShadowMask
  Box text;                     // where the text goes, in the window
};

// The body is filled with the soft bump, the stem with the body's row next to it, repeated.
Picture PaintBalloon(const Layout& layout, const Settings& settings, const Grain& grain);

}  // namespace balloon
