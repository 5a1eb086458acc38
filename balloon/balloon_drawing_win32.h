#pragma once
// The balloon's text measured and drawn with GDI at the screen's resolution, and the whole balloon
// drawn as the layer that goes on the screen. Every length here is in the screen's pixels.
#include <cstdint>
#include <string_view>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

namespace balloon {

// The screen's pixels to the 96-dpi pixel in which the settings give their lengths.
double ScreenScale();

// The size of `text` (GBK) laid out in the settings' font; lines break only at line breaks.
Size MeasureBalloonText(std::string_view text, const Settings& settings);

// The balloon placed by `layout` with `text` in it, as a premultiplied 0xAARRGGBB layer
// (TranslucentLayer); the settings' lengths already in the screen's pixels.
Grid<std::uint32_t> DrawBalloon(const Layout& layout, std::string_view text, const Settings& settings);

}  // namespace balloon
