#pragma once
// The fonts the designs name.
#include "ui/window_design.h"

// Text of controls without a font of their own: the system's default GUI font.
inline constexpr FontDesign kDefaultGuiFont = {"Noto Sans CJK SC", 11};
