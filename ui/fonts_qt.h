#pragma once
// The faces that stand in for the designs' fonts on this system.
#include <QFont>

#include "ui/fonts.h"

// The font for a design's font; faces missing here fall back to an installed one.
QFont DesignFont(const FontDesign& font);
