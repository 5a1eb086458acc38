#include "balloon/balloon_geometry.h"

#include <algorithm>

namespace balloon {
namespace {

Size BodySize(Size text, const Settings& s) {
  return {text.width + 2 * s.textMarginX, text.height + 2 * s.textMarginY};
}

// The stem moves to the other end when the body would run off the desktop's side.
StemEnd SidewaysEnd(Point anchor, Size body, Box desktop, const Settings& s) {
  if (s.preferredEnd == StemEnd::Left && anchor.x + body.width - s.stemOffset > desktop.Right()) {
    return StemEnd::Right;
  }
  if (s.preferredEnd == StemEnd::Right && anchor.x - body.width + s.stemOffset < desktop.x) {
    return StemEnd::Left;
  }
  return s.preferredEnd;
}

// The stem moves to the other edge when the balloon would run off the desktop's top or bottom.
StemEdge UpOrDownEdge(Point anchor, int outerHeight, Box desktop, const Settings& s) {
  if (s.preferredEdge == StemEdge::Bottom && anchor.y - outerHeight < desktop.y) return StemEdge::Top;
  if (s.preferredEdge == StemEdge::Top && anchor.y + outerHeight > desktop.Bottom()) {
    return StemEdge::Bottom;
  }
  return s.preferredEdge;
}

// The body's left edge on the screen with the tip at the anchor, then moved sideways onto the
// desktop away from the stem's end; the tip stays, so the stem leans.
int BodyLeft(StemEnd end, Point anchor, Size body, Box desktop, const Settings& s) {
  if (end == StemEnd::Left) return std::max(anchor.x - s.stemOffset, desktop.x);
  return std::min(anchor.x - body.width + s.stemOffset, desktop.Right() - body.width);
}

int BodyTop(StemEdge edge, Point anchor, Size body, const Settings& s) {
  return edge == StemEdge::Bottom ? anchor.y - s.stemHeight - body.height : anchor.y + s.stemHeight;
}

}  // namespace

Layout PlaceBalloon(Size text, Point anchor, Box desktop, const Settings& s) {
  const Size body = BodySize(text, s);
  const StemEnd end = SidewaysEnd(anchor, body, desktop, s);
  const StemEdge edge = UpOrDownEdge(anchor, body.height + s.stemHeight, desktop, s);
  const Box bodyOnScreen = {BodyLeft(end, anchor, body, desktop, s), BodyTop(edge, anchor, body, s),
                            body.width, body.height};

  // The window holds the body, the stem's rows and the pixels either side of the tip, which a
  // strongly leaning stem can put beyond the body's ends.
  const int left = std::min(bodyOnScreen.x, anchor.x - 1);
  const int right = std::max(bodyOnScreen.Right(), anchor.x + 1);
  const int top = edge == StemEdge::Bottom ? bodyOnScreen.y : anchor.y;
  const Box window = {left, top, right - left, body.height + s.stemHeight};

  const Box bodyInWindow = {bodyOnScreen.x - left, bodyOnScreen.y - top, body.width, body.height};
  const int baseY = edge == StemEdge::Bottom ? bodyInWindow.Bottom() : bodyInWindow.y;
  const int nearX = end == StemEnd::Left ? bodyInWindow.x + s.stemOffset
                                         : bodyInWindow.Right() - s.stemOffset;
  const int farX = end == StemEnd::Left ? nearX + s.stemWidth : nearX - s.stemWidth;
  return {edge, end, window, bodyInWindow, {nearX, baseY}, {farX, baseY},
          {anchor.x - left, anchor.y - top}};
}

}  // namespace balloon
