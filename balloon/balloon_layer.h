#pragma once
// The balloon laid over the screen: at its opacity over a shadow that multiplies what lies beneath.
#include <cstdint>
#include <vector>

#include "balloon/balloon_grid.h"
#include "balloon/balloon_picture.h"

namespace balloon {

// Picture and shadow as one premultiplied 0xAARRGGBB layer the size of the shadow mask. Laid over
// the screen, a pixel of the outline gives opacity × colour + (1 - opacity) × shadow × beneath,
// any other pixel shadow × beneath (shadow as level / 255). Alpha 0 where neither reaches.
Grid<std::uint32_t> TranslucentLayer(const Picture& picture, const Settings& settings);

// The layer laid over a copy of the screen beneath it (0xffRRGGBB, the layer's size): opaque pixels.
Grid<std::uint32_t> LaidOver(const Grid<std::uint32_t>& layer, const Grid<std::uint32_t>& beneath);

// The layer's pixels that are not fully transparent, as runs along its rows, top row first:
// the shape of the balloon's window.
std::vector<Box> CoveredRuns(const Grid<std::uint32_t>& layer);

}  // namespace balloon
