#pragma once
// The balloon on a screen with several device pixels to the logical pixel: the design's sizes
// and the placement are in logical pixels; the picture is painted in device pixels, so that its
// edges and its text are as sharp as the screen allows.
#include "balloon/balloon_geometry.h"
#include "balloon/balloon_settings.h"

namespace balloon {

// A length in logical pixels as device pixels at `ratio` device pixels to the logical pixel,
// rounded to the nearest; a length of at least one stays at least one.
int DevicePixels(int logical, double ratio);

// Every size of the settings in device pixels; colours, percentages and times as they are.
Settings InDevicePixels(const Settings& settings, double ratio);

// The layout with every box and point in device pixels. A box's edges are scaled, not its size,
// so that boxes that meet still meet.
Layout InDevicePixels(const Layout& layout, double ratio);

}  // namespace balloon
