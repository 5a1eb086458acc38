#pragma once
// The balloon's outline on the window's pixels: the body with rounded corners and the stem.
#include <cstdint>
#include <vector>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

namespace balloon {

// One row of the stem: window row `row`, columns [left, left + width).
struct StemRow {
  int row, left, width;
  friend bool operator==(const StemRow&, const StemRow&) = default;
};

// The stem's rows, the one next to the body first. A row takes the pixels whose centres lie
// within the triangle, and at least one.
std::vector<StemRow> StemRows(const Layout& layout, const Settings& settings);

// 1 for the pixels of the body and the stem, 0 elsewhere; the size of the layout's window.
Grid<std::uint8_t> OutlineMask(const Layout& layout, const Settings& settings);

// A pixel of the outline no more than `width` pixels from the outside, straight across or up or
// down: the border, `width` pixels wide.
bool OnBorder(const Grid<std::uint8_t>& outline, int x, int y, int width = 1);

}  // namespace balloon
