#pragma once
// The body's soft bump fill: a shade index per pixel from the body's size, with a fine grain.
#include <cstdint>
#include <functional>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

namespace balloon {

// The grain's source: a whole number from -granularity to +granularity.
using Grain = std::function<int(int granularity)>;

// A source that draws the grain at random.
Grain RandomGrain();

// The shade of column i (0 at the left) and row r (0 at the bottom) of a body of width w and
// height h, before the grain: within [granularity, 255 - granularity].
int SoftBumpShade(int i, int r, int w, int h, int granularity);

// The shades of a whole body, top row first, each with its grain.
Grid<std::uint8_t> SoftBumpShades(Size body, int granularity, const Grain& grain);

}  // namespace balloon
