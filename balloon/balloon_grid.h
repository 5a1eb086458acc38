#pragma once
// A rectangle of cells, row by row from the top: masks, grey levels and pixels of the balloon.
#include <cstddef>
#include <vector>

namespace balloon {

template <typename Cell>
struct Grid {
  Grid() = default;
  Grid(int w, int h, Cell fill = {})
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), cells(std::size_t(width) * height, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Cell& operator()(int x, int y) { return cells[std::size_t(y) * width + x]; }
  const Cell& operator()(int x, int y) const { return cells[std::size_t(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<Cell> cells;
};

}  // namespace balloon
