/*
 * Computes the body's fill as a smooth shade per pixel plus random grain. Each shade comes from
 * cubed column and row positions, so it changes slowly in the middle and steeply near the edges.
 */
#include "balloon/balloon_fill.h"

#include <algorithm>
#include <random>

namespace balloon {
namespace {

// x³ / 16,384 as two divisions by 128, each rounding toward zero.
int CubeOver16384(int x) { return x * x * x / 128 / 128; }

}  // namespace

Grain RandomGrain() {
  // Seeded once; the engine lives in the closure, so successive calls continue one sequence.
  return [engine = std::minstd_rand(std::random_device{}())](int granularity) mutable {
    return std::uniform_int_distribution<int>(-granularity, granularity)(engine);
  };
}

int SoftBumpShade(int i, int r, int w, int h, int g) {
  // Runs from 128 at the left down towards -127: with w = 100, column 99 gives -125. Width and
  // height must not be zero.
  const int u = 255 * (w - i) / w - 127;
  const int v = 255 * r / h - 127;
  const int bump = (CubeOver16384(v) + CubeOver16384(u)) * (128 - g) / 128;
  // Needs g of at most 127, or the bounds cross.
  return std::clamp(128 + bump, g, 255 - g);
}

Grid<std::uint8_t> SoftBumpShades(Size body, int g, const Grain& grain) {
  Grid<std::uint8_t> shades(body.width, body.height);
  for (int y = 0; y < shades.height; ++y) {
    for (int x = 0; x < shades.width; ++x) {
      // Rows are flipped, since the grid counts from the top and the shade from the bottom.
      const int shade = SoftBumpShade(x, shades.height - 1 - y, shades.width, shades.height, g);
      shades(x, y) = static_cast<std::uint8_t>(std::clamp(shade + grain(g), 0, 255));
    }
  }
  return shades;
}

}  // namespace balloon
