/*
 * Works out which window pixels the balloon covers and which of them form its border. StemRows
 * turns the stem's triangle into pixel runs, which OutlineMask adds to the rounded body. OnBorder
 * looks at the joined mask, so no border line separates stem and body.
 */
#include "balloon/balloon_outline.h"

#include <algorithm>
#include <cmath>

namespace balloon {
namespace {

// Whether the pixel's centre lies within the body rounded by an ellipse at each corner.
bool InRoundedBody(const Box& body, int x, int y, const Settings& s) {
  const double rx = s.cornerWidth / 2.0, ry = s.cornerHeight / 2.0;
  const double cx = x + 0.5 - body.x, cy = y + 0.5 - body.y;
  if (cx < 0 || cy < 0 || cx > body.width || cy > body.height) return false;
  // Between the corners the clamp returns the coordinate itself and the distance is 0. With a
  // corner width of 16, cx 0.5 clamps to 8, so dx is -7.5 / 8. The corner sizes must be above zero
  // and no larger than the body.
  const double ex = std::clamp(cx, rx, body.width - rx);  // nearest corner ellipse's centre
  const double ey = std::clamp(cy, ry, body.height - ry);
  const double dx = (cx - ex) / rx, dy = (cy - ey) / ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

std::vector<StemRow> StemRows(const Layout& l, const Settings& s) {
  std::vector<StemRow> rows;
  for (int k = 0; k < s.stemHeight; ++k) {
    const double t = (k + 0.5) / s.stemHeight;  // how far out the row's centre lies
    const double nearX = l.baseNear.x + (l.tip.x - l.baseNear.x) * t;
    const double farX = l.baseFar.x + (l.tip.x - l.baseFar.x) * t;
    const double lo = std::min(nearX, farX), hi = std::max(nearX, farX);
    // Pixel centres lie at x + 0.5: a span from 10.2 to 13.4 gives columns 10 to 12.
    int first = static_cast<int>(std::ceil(lo - 0.5));
    int last = static_cast<int>(std::floor(hi - 0.5));
    // Near the tip a span can miss every centre: 10.6 to 11.4 gives first 11 and last 10. The
    // pixel at its middle, 11, keeps the stem unbroken.
    if (last < first) first = last = static_cast<int>(std::floor((lo + hi) / 2));
    const int row = l.edge == StemEdge::Bottom ? l.baseNear.y + k : l.baseNear.y - 1 - k;
    rows.push_back({row, first, last - first + 1});
  }
  return rows;
}

Grid<std::uint8_t> OutlineMask(const Layout& l, const Settings& s) {
  Grid<std::uint8_t> mask(l.window.width, l.window.height);
  for (int y = l.body.y; y < l.body.Bottom(); ++y) {
    for (int x = l.body.x; x < l.body.Right(); ++x) mask(x, y) = InRoundedBody(l.body, x, y, s);
  }
  for (const StemRow& r : StemRows(l, s)) {
    for (int x = r.left; x < r.left + r.width; ++x) {
      if (mask.Contains(x, r.row)) mask(x, r.row) = 1;
    }
  }
  return mask;
}

bool OnBorder(const Grid<std::uint8_t>& outline, int x, int y, int width) {
  if (!outline(x, y)) return false;
  // Beyond the mask counts as outside, so outline pixels at the window's edge are border too.
  auto outside = [&](int nx, int ny) { return !outline.Contains(nx, ny) || !outline(nx, ny); };
  for (int d = 1; d <= width; ++d) {
    if (outside(x - d, y) || outside(x + d, y) || outside(x, y - d) || outside(x, y + d)) return true;
  }
  return false;
}

}  // namespace balloon
