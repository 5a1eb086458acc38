#pragma once
// The fonts the designs name, and the faces that stand in for them on this system.
#include <QFont>

#include "ui/window_design.h"

// Text of controls without a font of their own: the system's default GUI font.
inline constexpr FontDesign kDefaultGuiFont = {"Noto Sans CJK SC", 11};

// The font for a design's font; faces missing here fall back to an installed one.
QFont DesignFont(const FontDesign& font);
