#pragma once
// The settings of the main window's balloon component 气球提示框1, fixed by the window's design.
// Its balloons show at once, with no delay, and show and vanish without fading.
#include <string_view>

namespace balloon {

struct Rgb {
  int red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class StemEdge { Bottom, Top };
enum class StemEnd { Left, Right };

struct Settings {
  Rgb fillColour1, fillColour2, fillColour3;
  int granularity;  // the soft bump's grain: every shade moves by up to this much either way
  StemEdge preferredEdge;
  StemEnd preferredEnd;
  int transparencyPercent;
  int cornerWidth, cornerHeight;  // the ellipse that rounds each corner of the body
  int textMarginX, textMarginY;
  int stemWidth, stemHeight, stemOffset;  // base length, height, base's distance from its edge's end
  int autoHideMs;                         // how long a balloon that hides itself stays up
  Rgb borderColour;                       // round the whole outline
  int borderWidth;
  int shadowOffsetX, shadowOffsetY;
  int shadowDarknessPercent;
  int shadowSoftness;  // the shadow is shrunk by this and averaged over a box of this size
  std::string_view textFace, textFallbackFace;  // UTF-8
  int textPoints;
  Rgb textColour;
};

inline constexpr Settings k气球提示框1 = {
    .fillColour1 = {255, 0, 0},
    .fillColour2 = {255, 255, 0},
    .fillColour3 = {0, 136, 255},
    .granularity = 5,
    .preferredEdge = StemEdge::Bottom,
    .preferredEnd = StemEnd::Left,
    .transparencyPercent = 10,
    .cornerWidth = 16,
    .cornerHeight = 16,
    .textMarginX = 12,
    .textMarginY = 12,
    .stemWidth = 12,
    .stemHeight = 16,
    .stemOffset = 16,
    .autoHideMs = 60000,
    .borderColour = {0, 0, 0},
    .borderWidth = 1,
    .shadowOffsetX = 5,
    .shadowOffsetY = 3,
    .shadowDarknessPercent = 60,
    .shadowSoftness = 7,
    .textFace = "宋体",
    .textFallbackFace = "Verdana",
    .textPoints = 9,
    .textColour = {0, 0, 0},
};

}  // namespace balloon
