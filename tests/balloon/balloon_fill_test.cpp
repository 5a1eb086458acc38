// The soft bump: palette, the shade formula, the grain, and the picture's body, stem and border.
#include <gtest/gtest.h>

#include <set>

#include "balloon/balloon_palette.h"
#include "balloon/balloon_picture.h"
#include "balloon/balloon_pixel.h"

namespace balloon {
namespace {

const Grain kNoGrain = [](int) { return 0; };

TEST(BalloonPalette, ThreeColoursMixedThenMovedFivePercentTowardsColour1) {
  const Palette palette = SoftBumpPalette(k气球提示框1);
  EXPECT_EQ(palette[0], (Rgb{13, 129, 242}));   // colour 3 (0, 136, 255)
  EXPECT_EQ(palette[64], (Rgb{134, 186, 121}));  // half way from colour 3 to colour 2
  EXPECT_EQ(palette[128], (Rgb{255, 242, 0}));  // colour 2 (255, 255, 0)
  EXPECT_EQ(palette[255], (Rgb{255, 0, 0}));    // colour 1 itself
}

// Values worked by hand for a 120 × 41 body; the divisions round toward zero.
TEST(BalloonFill, ShadesFollowTheFormula) {
  struct Case {
    int i, r, shade;
  };
  const Case cases[] = {
      {0, 40, 250},   // top left: held at 255 - 5
      {119, 0, 5},    // bottom right: held at 5
      {60, 20, 128},  // the middle
      {90, 30, 125},  // (-16 + 12) × 123 / 128 = -3, not -4
      {119, 40, 118}, // (-119 + 108) × 123 / 128 = -10, not -11
      {0, 0, 130},    // bottom left, on the yellow diagonal
      {30, 10, 128},  // 64³ and -65³ cancel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoftBumpShade(c.i, c.r, 120, 41, 5), c.shade) << c.i << "," << c.r;
  }
}

TEST(BalloonFill, ShadesGridCountsRowsFromTheBottom) {
  const Grid<std::uint8_t> shades = SoftBumpShades({120, 41}, 5, kNoGrain);
  EXPECT_EQ(shades(0, 0), 250);
  EXPECT_EQ(shades(119, 40), 5);
  EXPECT_EQ(shades(90, 10), 125);
  EXPECT_EQ(shades(0, 40), 130);
}

TEST(BalloonFill, GrainMovesEveryShadeByAtMostGranularity) {
  const Grid<std::uint8_t> shades = SoftBumpShades({120, 41}, 5, RandomGrain());
  std::set<int> moves;
  for (int y = 0; y < 41; ++y) {
    for (int x = 0; x < 120; ++x) moves.insert(shades(x, y) - SoftBumpShade(x, 40 - y, 120, 41, 5));
  }
  EXPECT_EQ(moves, (std::set<int>{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
}

TEST(BalloonPicture, BodyStemAndBorderColours) {
  const Layout l = PlaceBalloon({96, 17}, {300, 400}, {0, 0, 1024, 768}, k气球提示框1);
  const Picture p = PaintBalloon(l, k气球提示框1, kNoGrain);
  const Palette palette = SoftBumpPalette(k气球提示框1);
  auto shadeColour = [&](int i, int r) { return Opaque(palette[SoftBumpShade(i, r, 120, 41, 5)]); };

  EXPECT_EQ(p.colours(60, 20), shadeColour(60, 20));
  EXPECT_EQ(p.colours(5, 5), shadeColour(5, 35));
  EXPECT_EQ(p.colours(0, 20), Opaque({0, 0, 0}));  // border
  EXPECT_EQ(p.colours(16, 50), Opaque({0, 0, 0}));  // the stem's border
  // Inside the stem, the body's bottom row repeated downwards.
  for (int y = 41; y < 50; ++y) EXPECT_EQ(p.colours(18, y), shadeColour(18, 0)) << y;
  EXPECT_EQ(p.text, (Box{12, 12, 96, 17}));
}

TEST(BalloonPicture, StemOnTopRepeatsTheBodysTopRow) {
  const Layout l = PlaceBalloon({96, 17}, {300, 30}, {0, 0, 1024, 768}, k气球提示框1);
  const Picture p = PaintBalloon(l, k气球提示框1, kNoGrain);
  const Palette palette = SoftBumpPalette(k气球提示框1);
  for (int y = 6; y < 16; ++y) {
    EXPECT_EQ(p.colours(18, y), Opaque(palette[SoftBumpShade(18, 40, 120, 41, 5)])) << y;
  }
}

}  // namespace
}  // namespace balloon
