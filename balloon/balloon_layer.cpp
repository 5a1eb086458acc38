/*
 * Merges the painted balloon and its shadow into one layer, blends that layer over a copy of the
 * screen, and lists its visible pixels as boxes one row high. The blend relies on the layer's
 * colours having been multiplied by the opacity already.
 */
#include "balloon/balloon_layer.h"

#include "balloon/balloon_pixel.h"

namespace balloon {
namespace {

// The balloon's colour at its opacity, over the shadowed screen showing through the rest.
std::uint32_t OutlinePixel(std::uint32_t colour, int shadow, int transparencyPercent) {
  const int opacity = 100 - transparencyPercent;
  auto scaled = [&](int channel) { return channel * opacity / 100; };
  // At 10 percent transparency, shadow 255 gives alpha 255 - 25 = 230 and shadow 100 gives 255 -
  // 10 = 245: the darker the shadow, the less of the screen comes through.
  return Argb(255 - shadow * transparencyPercent / 100, scaled(RedOf(colour)), scaled(GreenOf(colour)),
              scaled(BlueOf(colour)));
}

// Black whose coverage darkens the screen to shadow / 255 of itself.
std::uint32_t ShadowPixel(int shadow) { return Argb(255 - shadow, 0, 0, 0); }

}  // namespace

Grid<std::uint32_t> TranslucentLayer(const Picture& p, const Settings& s) {
  Grid<std::uint32_t> layer(p.shadow.width, p.shadow.height);
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      // The shadow grid exceeds the outline by the shadow's offset, so Contains must be asked
      // before the outline is read.
      const bool onOutline = p.outline.Contains(x, y) && p.outline(x, y);
      layer(x, y) = onOutline ? OutlinePixel(p.colours(x, y), p.shadow(x, y), s.transparencyPercent)
                              : ShadowPixel(p.shadow(x, y));
    }
  }
  return layer;
}

Grid<std::uint32_t> LaidOver(const Grid<std::uint32_t>& layer, const Grid<std::uint32_t>& beneath) {
  Grid<std::uint32_t> result(layer.width, layer.height);
  // Cells are paired by index, which matches pixels only when both grids have the same width.
  for (std::size_t i = 0; i < layer.cells.size() && i < beneath.cells.size(); ++i) {
    const std::uint32_t top = layer.cells[i], under = beneath.cells[i];
    const int through = 255 - AlphaOf(top);
    // Only the lower pixel is weighted here. Adding 127 rounds to the nearest: with 25 let through
    // and a channel of 200, (5000 + 127) / 255 gives 20, not 19.
    auto channel = [&](int t, int u) { return t + (through * u + 127) / 255; };
    result.cells[i] = Argb(255, channel(RedOf(top), RedOf(under)), channel(GreenOf(top), GreenOf(under)),
                           channel(BlueOf(top), BlueOf(under)));
  }
  return result;
}

std::vector<Box> CoveredRuns(const Grid<std::uint32_t>& layer) {
  std::vector<Box> runs;
  for (int y = 0; y < layer.height; ++y) {
    // The body moves x on, by one over a clear pixel or by a whole run. Alphas 0, 9, 9, 0 give one
    // box at column 1, 2 wide.
    for (int x = 0; x < layer.width;) {
      if (AlphaOf(layer(x, y)) == 0) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < layer.width && AlphaOf(layer(x, y)) != 0) ++x;
      runs.push_back({first, y, x - first, 1});
    }
  }
  return runs;
}

}  // namespace balloon
