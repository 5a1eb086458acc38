// The shadow's mask, and the layer that lays balloon and shadow over the screen.
#include <gtest/gtest.h>

#include "balloon/balloon_layer.h"
#include "balloon/balloon_pixel.h"
#include "balloon/balloon_shadow.h"

namespace balloon {
namespace {

TEST(BalloonShadow, GreyIsSixtyPercentDarknessLightenedByTheTransparency) {
  EXPECT_EQ(ShadowGrey(k气球提示框1), 117);
}

// A 40 × 30 outline, all inside: shrunk to 33 × 23 at (3, 3), averaged over 7 × 7, moved by (5, 3).
TEST(BalloonShadow, ShrunkSoftenedAndMoved) {
  const Grid<std::uint8_t> shadow = ShadowMask(Grid<std::uint8_t>(40, 30, 1), k气球提示框1);
  ASSERT_EQ(shadow.width, 45);
  ASSERT_EQ(shadow.height, 33);
  const int row = 18;  // the outline's middle row, moved down by 3
  EXPECT_EQ(shadow(4, row), 255);
  EXPECT_EQ(shadow(5, row), 235);  // (6 × 255 + 117) / 7
  EXPECT_EQ(shadow(8, row), 176);  // (3 × 255 + 4 × 117) / 7
  EXPECT_EQ(shadow(25, row), 117);
  EXPECT_EQ(shadow(44, row), 255);
  EXPECT_EQ(shadow(25, 2), 255);
  EXPECT_EQ(shadow(25, 3), 235);
  for (int x = 6; x <= 25; ++x) EXPECT_LE(shadow(x, row), shadow(x - 1, row)) << x;
}

TEST(BalloonShadow, NothingToShrinkLeavesNoShadow) {
  const Grid<std::uint8_t> shadow = ShadowMask(Grid<std::uint8_t>(7, 5, 1), k气球提示框1);
  for (std::uint8_t level : shadow.cells) EXPECT_EQ(level, 255);
}

// One outline pixel and two plain ones, over a known screen.
TEST(BalloonLayer, BalloonAtNinetyPercentOverTheShadowedScreen) {
  Picture p;
  p.outline = Grid<std::uint8_t>(3, 1);
  p.outline(0, 0) = 1;
  p.colours = Grid<std::uint32_t>(3, 1);
  p.colours(0, 0) = Opaque({200, 100, 50});
  p.shadow = Grid<std::uint8_t>(3, 1, 255);
  p.shadow(1, 0) = 117;

  const Grid<std::uint32_t> layer = TranslucentLayer(p, k气球提示框1);
  EXPECT_EQ(layer(0, 0), Argb(230, 180, 90, 45));
  EXPECT_EQ(layer(1, 0), Argb(138, 0, 0, 0));
  EXPECT_EQ(layer(2, 0), Argb(0, 0, 0, 0));

  Grid<std::uint32_t> screen(3, 1, Opaque({10, 200, 30}));
  const Grid<std::uint32_t> shown = LaidOver(layer, screen);
  EXPECT_EQ(shown(0, 0), Opaque({181, 110, 48}));  // 0.9 × colour + 0.1 × screen
  EXPECT_EQ(shown(1, 0), Opaque({5, 92, 14}));     // screen × 117 / 255
  EXPECT_EQ(shown(2, 0), Opaque({10, 200, 30}));

  p.shadow(0, 0) = 117;  // balloon over its own shadow: only the 10 % seen through is darkened
  EXPECT_EQ(LaidOver(TranslucentLayer(p, k气球提示框1), screen)(0, 0), Opaque({180, 99, 46}));
}

TEST(BalloonLayer, WindowShapeIsThePixelsTheLayerCovers) {
  Grid<std::uint32_t> layer(6, 2);
  layer(1, 0) = layer(2, 0) = layer(4, 0) = Argb(1, 0, 0, 0);
  layer(0, 1) = Argb(255, 9, 9, 9);
  EXPECT_EQ(CoveredRuns(layer).size(), 3u);
  EXPECT_EQ(CoveredRuns(layer)[0], (Box{1, 0, 2, 1}));
  EXPECT_EQ(CoveredRuns(layer)[1], (Box{4, 0, 1, 1}));
  EXPECT_EQ(CoveredRuns(layer)[2], (Box{0, 1, 1, 1}));
}

}  // namespace
}  // namespace balloon
