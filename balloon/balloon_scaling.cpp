/*
 * Converts lengths, points and boxes from logical to device pixels, rounding to the nearest.
 * Lengths go through DevicePixels, which keeps them from vanishing, while positions are only
 * rounded.
 */
#include "balloon/balloon_scaling.h"

#include <algorithm>
#include <cmath>

namespace balloon {
namespace {

int Scaled(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

Point Scaled(Point p, double ratio) { return {Scaled(p.x, ratio), Scaled(p.y, ratio)}; }

Box Scaled(const Box& b, double ratio) {
  const Point topLeft = Scaled(Point{b.x, b.y}, ratio);
  // At ratio 1.5 a box at 1 with width 1 runs from 2 to 3 and meets a neighbour starting at 2,
  // which moves to 3. Scaling the width itself would give 2 and overlap it.
  return {topLeft.x, topLeft.y, Scaled(b.Right(), ratio) - topLeft.x, Scaled(b.Bottom(), ratio) - topLeft.y};
}

}  // namespace

int DevicePixels(int logical, double ratio) {
  const int scaled = Scaled(logical, ratio);
  return logical > 0 ? std::max(scaled, 1) : scaled;
}

Settings InDevicePixels(const Settings& s, double ratio) {
  Settings d = s;
  // A size added to Settings must be listed here too, or it stays in logical pixels.
  for (int Settings::*length :
       {&Settings::cornerWidth, &Settings::cornerHeight, &Settings::textMarginX, &Settings::textMarginY,
        &Settings::stemWidth, &Settings::stemHeight, &Settings::stemOffset, &Settings::borderWidth,
        &Settings::shadowOffsetX, &Settings::shadowOffsetY, &Settings::shadowSoftness}) {
    d.*length = DevicePixels(s.*length, ratio);
  }
  return d;
}

Layout InDevicePixels(const Layout& l, double ratio) {
  return {l.edge,
          l.end,
          Scaled(l.window, ratio),
          Scaled(l.body, ratio),
          Scaled(l.baseNear, ratio),
          Scaled(l.baseFar, ratio),
          Scaled(l.tip, ratio)};
}

}  // namespace balloon
