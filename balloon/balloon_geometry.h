#pragma once
// Where a balloon goes: the body's size from the text, which end of which edge carries the stem,
// and the window's place on the desktop so that the stem's tip touches the anchor.
#include "balloon/balloon_settings.h"

namespace balloon {

struct Point {
  int x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width, height;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Box {
  int x, y, width, height;
  int Right() const { return x + width; }    // just past the last column
  int Bottom() const { return y + height; }  // just past the last row
  friend bool operator==(const Box&, const Box&) = default;
};

struct Layout {
  StemEdge edge;
  StemEnd end;
  Box window;  // on the screen: body and stem, the shadow not included
  Box body;    // in the window
  // The stem in window coordinates, on pixel corners: its base runs along the body's edge from
  // baseNear, where the right angle is, to baseFar; its tip is the anchor.
  Point baseNear, baseFar, tip;
};

Layout PlaceBalloon(Size text, Point anchor, Box desktop, const Settings& settings);

}  // namespace balloon
