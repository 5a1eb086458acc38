// The outline on the window's pixels: rounded corners, the stem's rows, the one-pixel border.
#include <gtest/gtest.h>

#include <vector>

#include "balloon/balloon_outline.h"

namespace balloon {
namespace {

constexpr Box kScreen = {0, 0, 1024, 768};

Layout At(Point anchor) { return PlaceBalloon({96, 17}, anchor, kScreen, k气球提示框1); }

TEST(BalloonOutline, StemNearTheLeftEndNarrowsFromTwelveToOnePixelAtTheTip) {
  const std::vector<int> widths = {12, 11, 10, 9, 9, 8, 7, 6, 6, 5, 4, 3, 3, 2, 1, 1};
  const Layout l = At({300, 400});
  const std::vector<StemRow> rows = StemRows(l, k气球提示框1);
  ASSERT_EQ(rows.size(), widths.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k], (StemRow{41 + int(k), 16, widths[k]})) << "row " << k;
  }
}

TEST(BalloonOutline, StemNearTheRightEndIsTheMirrorImage) {
  const Layout left = At({300, 400}), right = At({964, 748});
  ASSERT_EQ(right.end, StemEnd::Right);
  const std::vector<StemRow> l = StemRows(left, k气球提示框1), r = StemRows(right, k气球提示框1);
  ASSERT_EQ(l.size(), r.size());
  for (size_t k = 0; k < l.size(); ++k) {
    EXPECT_EQ(r[k], (StemRow{l[k].row, 120 - l[k].left - l[k].width, l[k].width})) << "row " << k;
  }
  // The tip's pixel lies just inside the anchor's corner.
  EXPECT_EQ(r.back().left, right.tip.x - 1);
  EXPECT_EQ(r.back().row, right.tip.y - 1);
}

TEST(BalloonOutline, StemOnTheTopEdgeGrowsUpwardsFromTheBody) {
  const Layout l = At({300, 30});
  ASSERT_EQ(l.edge, StemEdge::Top);
  const std::vector<StemRow> rows = StemRows(l, k气球提示框1);
  EXPECT_EQ(rows.front(), (StemRow{15, 16, 12}));
  EXPECT_EQ(rows.back(), (StemRow{0, 16, 1}));
}

TEST(BalloonOutline, LeaningStemRunsFromItsBaseToTheAnchor) {
  const Layout l = At({5, 400});  // base at 16..28, tip at 5
  const std::vector<StemRow> rows = StemRows(l, k气球提示框1);
  EXPECT_EQ(rows.front().left, 16);
  EXPECT_EQ(rows.back().left, 5);
  for (size_t k = 1; k < rows.size(); ++k) EXPECT_LE(rows[k].left, rows[k - 1].left);
}

TEST(BalloonOutline, BodyCornersAreRoundedBy16By16) {
  const Layout l = At({300, 400});
  const Grid<std::uint8_t> mask = OutlineMask(l, k气球提示框1);
  struct Pixel {
    int x, y;
    bool inside;
  };
  const Pixel pixels[] = {{0, 0, false},   {1, 1, false},  {2, 2, true},   {8, 0, true},
                          {0, 8, true},    {0, 3, false},  {119, 0, false}, {117, 2, true},
                          {119, 40, false}, {0, 40, false}, {60, 20, true},  {60, 56, false}};
  for (const Pixel& p : pixels) EXPECT_EQ(mask(p.x, p.y), p.inside) << p.x << "," << p.y;
  // Mirror symmetric across the body's middle.
  for (int y = 0; y < 41; ++y) {
    for (int x = 0; x < 120; ++x) ASSERT_EQ(mask(x, y), mask(119 - x, y)) << x << "," << y;
  }
}

TEST(BalloonOutline, BorderRunsRoundBodyAndStemTogether) {
  const Layout l = At({300, 400});
  const Grid<std::uint8_t> mask = OutlineMask(l, k气球提示框1);
  // Across the middle of the body only its first and last pixels are border.
  for (int x = 0; x < 120; ++x) EXPECT_EQ(OnBorder(mask, x, 20), x == 0 || x == 119) << x;
  // The body's bottom row is border except where the stem joins it.
  for (int x = 8; x < 112; ++x) EXPECT_EQ(OnBorder(mask, x, 40), x < 16 || x > 27) << x;
  // Every stem pixel at its sides is border, and the tip.
  EXPECT_TRUE(OnBorder(mask, 16, 45));
  EXPECT_FALSE(OnBorder(mask, 17, 45));
  EXPECT_TRUE(OnBorder(mask, 16, 56));
  EXPECT_FALSE(OnBorder(mask, 60, 50));  // outside
}

}  // namespace
}  // namespace balloon
