/*
 * Builds the colour table in floating point and rounds each channel once, at the end, so that the
 * two mixing steps do not add up their rounding errors.
 */
#include "balloon/balloon_palette.h"

#include <cmath>

namespace balloon {
namespace {

constexpr double kTowardsColour1 = 0.05;

struct Mix {
  double red, green, blue;
};

Mix Between(Rgb from, Rgb to, double t) {
  return {from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
          from.blue + (to.blue - from.blue) * t};
}

Rgb MovedTowards(Mix shade, Rgb target) {
  auto channel = [](double from, int to) {
    return static_cast<int>(std::lround(from + (to - from) * kTowardsColour1));
  };
  return {channel(shade.red, target.red), channel(shade.green, target.green),
          channel(shade.blue, target.blue)};
}

}  // namespace

Palette SoftBumpPalette(const Settings& s) {
  Palette palette;
  for (int i = 0; i < 256; ++i) {
    // The halves have 128 and 127 steps; their own divisors make t exactly 1 at index 128 and at
    // 255.
    const Mix shade = i <= 128 ? Between(s.fillColour3, s.fillColour2, i / 128.0)
                               : Between(s.fillColour2, s.fillColour1, (i - 128) / 127.0);
    // Colour 3 of 0, 136, 255 with colour 1 of 255, 0, 0 makes entry 0 into 13, 129, 242.
    palette[i] = MovedTowards(shade, s.fillColour1);
  }
  return palette;
}

}  // namespace balloon
