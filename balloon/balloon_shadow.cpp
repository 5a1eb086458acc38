#include "balloon/balloon_shadow.h"

namespace balloon {
namespace {

constexpr int kWhite = 255;

// The outline's grey mask scaled down by `by` pixels in each direction and centred, white round it.
Grid<std::uint8_t> ShrunkGreyMask(const Grid<std::uint8_t>& outline, int grey, int by) {
  Grid<std::uint8_t> shrunk(outline.width, outline.height, kWhite);
  const int w = outline.width - by, h = outline.height - by;
  if (w <= 0 || h <= 0) return shrunk;
  for (int y = 0; y < h; ++y) {
    const int sy = (2 * y + 1) * outline.height / (2 * h);
    for (int x = 0; x < w; ++x) {
      const int sx = (2 * x + 1) * outline.width / (2 * w);
      if (outline(sx, sy)) shrunk(x + by / 2, y + by / 2) = static_cast<std::uint8_t>(grey);
    }
  }
  return shrunk;
}

// Every cell the rounded mean of the size × size box round it; cells beyond the edge count white.
Grid<std::uint8_t> BoxAverage(const Grid<std::uint8_t>& grey, int size) {
  Grid<std::uint8_t> averaged(grey.width, grey.height, kWhite);
  const int first = -(size / 2), last = first + size - 1, cells = size * size;
  for (int y = 0; y < grey.height; ++y) {
    for (int x = 0; x < grey.width; ++x) {
      int sum = 0;
      for (int dy = first; dy <= last; ++dy) {
        for (int dx = first; dx <= last; ++dx) {
          sum += grey.Contains(x + dx, y + dy) ? grey(x + dx, y + dy) : kWhite;
        }
      }
      averaged(x, y) = static_cast<std::uint8_t>((sum + cells / 2) / cells);
    }
  }
  return averaged;
}

}  // namespace

int ShadowGrey(const Settings& s) {
  return kWhite * (10000 - s.shadowDarknessPercent * (100 - s.transparencyPercent)) / 10000;
}

Grid<std::uint8_t> ShadowMask(const Grid<std::uint8_t>& outline, const Settings& s) {
  const Grid<std::uint8_t> soft =
      BoxAverage(ShrunkGreyMask(outline, ShadowGrey(s), s.shadowSoftness), s.shadowSoftness);
  Grid<std::uint8_t> shadow(outline.width + s.shadowOffsetX, outline.height + s.shadowOffsetY, kWhite);
  for (int y = 0; y < soft.height; ++y) {
    for (int x = 0; x < soft.width; ++x) shadow(x + s.shadowOffsetX, y + s.shadowOffsetY) = soft(x, y);
  }
  return shadow;
}

}  // namespace balloon
