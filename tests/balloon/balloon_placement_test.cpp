// Where balloons go: stem end and edge, the window on the screen, the body and stem in it.
#include <gtest/gtest.h>

#include "balloon/balloon_geometry.h"

namespace balloon {
namespace {

// Runs PlaceBalloon on anchors in the middle, near the edges and outside the desktop, and compares
// the whole layout with expected numbers. Table rows share one text size, so differences come from
// the anchor, the desktop and the preferred stem end. The window is given in desktop coordinates
// but the body and stem points relative to the window, and adding the two must lead back to the
// anchor.
constexpr Size kText = {96, 17};  // a body of 120 × 41, 57 tall with the stem
constexpr Box kScreen = {0, 0, 1024, 768};

// The preference yields when it does not fit: at anchor x 50 a right-end stem would put the window
// at 50 - 104 = -54, so the left end is expected.
Settings PreferringRightEnd() {
  Settings s = k气球提示框1;
  s.preferredEnd = StemEnd::Right;
  return s;
}

struct Case {
  const char* name;
  Point anchor;
  // Its origin may be negative, as with a second screen on the left, so limits are taken from the
  // box and not from zero.
  Box desktop;
  Settings settings;
  StemEdge edge;
  StemEnd end;
  Box window;  // on the screen
  Box body;    // in the window
  // baseNear lies 16 pixels in from the body's end that carries the stem, baseFar 12 further
  // towards the middle: 16 and 28 on the left, 104 and 92 on the right.
  Point baseNear, baseFar, tip;
};

// Neighbouring rows pin the exact limits. Anchor x 920 gives a window from 904 to 1024, which just
// fits, while 921 would end at 1025 and switches the stem's end. Likewise y 57 puts the top at 0,
// but 56 would give -1, so the body goes below.
const Case kCases[] = {
    {"alarm anchor: above and left, right edge at 980", {964, 748}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Right, {860, 691, 120, 57}, {0, 0, 120, 41}, {104, 41}, {92, 41}, {104, 57}},
    {"room everywhere: preferred place, body above and right", {300, 400}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Left, {284, 343, 120, 57}, {0, 0, 120, 41}, {16, 41}, {28, 41}, {16, 57}},
    {"near the right edge by one pixel too many", {921, 400}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Right, {817, 343, 120, 57}, {0, 0, 120, 41}, {104, 41}, {92, 41}, {104, 57}},
    {"just fits on the right", {920, 400}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Left, {904, 343, 120, 57}, {0, 0, 120, 41}, {16, 41}, {28, 41}, {16, 57}},
    {"near the left edge: stem stays at the left end, leaning", {5, 400}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Left, {0, 343, 120, 57}, {0, 0, 120, 41}, {16, 41}, {28, 41}, {5, 57}},
    {"near the top: body below, stem on top", {300, 56}, kScreen, k气球提示框1,
     StemEdge::Top, StemEnd::Left, {284, 56, 120, 57}, {0, 16, 120, 41}, {16, 16}, {28, 16}, {16, 0}},
    {"exactly the balloon's height from the top stays above", {300, 57}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Left, {284, 0, 120, 57}, {0, 0, 120, 41}, {16, 41}, {28, 41}, {16, 57}},
    {"top-right corner", {1000, 10}, kScreen, k气球提示框1,
     StemEdge::Top, StemEnd::Right, {896, 10, 120, 57}, {0, 16, 120, 41}, {104, 16}, {92, 16}, {104, 0}},
    {"right end pushed back onto the desktop leans the other way", {1020, 400}, kScreen,
     PreferringRightEnd(), StemEdge::Bottom, StemEnd::Right, {904, 343, 120, 57}, {0, 0, 120, 41},
     {104, 41}, {92, 41}, {116, 57}},
    {"preferring the right end, moved to the left end near the left edge", {50, 400}, kScreen,
     PreferringRightEnd(), StemEdge::Bottom, StemEnd::Left, {34, 343, 120, 57}, {0, 0, 120, 41},
     {16, 41}, {28, 41}, {16, 57}},
    {"anchor left of the desktop: window reaches the tip", {-30, 400}, kScreen, k气球提示框1,
     StemEdge::Bottom, StemEnd::Left, {-31, 343, 151, 57}, {31, 0, 120, 41}, {47, 41}, {59, 41}, {1, 57}},
    {"desktop of two screens, the left one at negative x", {-1275, 400}, {-1280, 0, 2304, 1024},
     k气球提示框1, StemEdge::Bottom, StemEnd::Left, {-1280, 343, 120, 57}, {0, 0, 120, 41},
     {16, 41}, {28, 41}, {5, 57}},
};

TEST(BalloonPlacement, TableOfAnchors) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Layout l = PlaceBalloon(kText, c.anchor, c.desktop, c.settings);
    EXPECT_EQ(l.edge, c.edge);
    EXPECT_EQ(l.end, c.end);
    EXPECT_EQ(l.window, c.window);
    EXPECT_EQ(l.body, c.body);
    EXPECT_EQ(l.baseNear, c.baseNear);
    EXPECT_EQ(l.baseFar, c.baseFar);
    EXPECT_EQ(l.tip, c.tip);
    // The tip touches the anchor.
    EXPECT_EQ((Point{l.window.x + l.tip.x, l.window.y + l.tip.y}), c.anchor);
  }
}

// The sideways test moves the alarm's stem to the right end once the body is wider than 76.
TEST(BalloonPlacement, AlarmStemGoesRightOnceTheBodyIsWiderThan76) {
  // Padding adds 24 to the text width. With the stem at the left the window starts at 964 - 16 =
  // 948, so a body of 76 ends at 1024 and fits, and one of 77 does not.
  for (const auto& [textWidth, end] : {std::pair{52, StemEnd::Left}, std::pair{53, StemEnd::Right}}) {
    const Layout l = PlaceBalloon({textWidth, 17}, {964, 748}, kScreen, k气球提示框1);
    EXPECT_EQ(l.end, end) << "body width " << textWidth + 24;
  }
}

}  // namespace
}  // namespace balloon
