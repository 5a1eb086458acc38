#include "balloon/balloon_picture.h"

#include <algorithm>

#include "balloon/balloon_outline.h"
#include "balloon/balloon_palette.h"
#include "balloon/balloon_pixel.h"
#include "balloon/balloon_shadow.h"

namespace balloon {
namespace {

// The body's pixel that fills window pixel (x, y): its own, or for the stem the one in the body's
// row next to the stem's edge, in the same column as far as the body reaches.
Point FillSource(const Layout& l, int x, int y) {
  const int column = std::clamp(x - l.body.x, 0, l.body.width - 1);
  if (y >= l.body.y && y < l.body.Bottom()) return {column, y - l.body.y};
  return {column, l.edge == StemEdge::Bottom ? l.body.height - 1 : 0};
}

}  // namespace

Picture PaintBalloon(const Layout& l, const Settings& s, const Grain& grain) {
  Picture picture;
  picture.outline = OutlineMask(l, s);
  picture.shadow = ShadowMask(picture.outline, s);
  picture.colours = Grid<std::uint32_t>(l.window.width, l.window.height);
  picture.text = {l.body.x + s.textMarginX, l.body.y + s.textMarginY,
                  l.body.width - 2 * s.textMarginX, l.body.height - 2 * s.textMarginY};

  const Palette palette = SoftBumpPalette(s);
  const Grid<std::uint8_t> shades = SoftBumpShades({l.body.width, l.body.height}, s.granularity, grain);
  for (int y = 0; y < picture.colours.height; ++y) {
    for (int x = 0; x < picture.colours.width; ++x) {
      if (!picture.outline(x, y)) continue;
      const Point from = FillSource(l, x, y);
      const Rgb colour =
          OnBorder(picture.outline, x, y, s.borderWidth) ? s.borderColour : palette[shades(from.x, from.y)];
      picture.colours(x, y) = Opaque(colour);
    }
  }
  return picture;
}

}  // namespace balloon
