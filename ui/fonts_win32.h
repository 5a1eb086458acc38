#pragma once
// The fonts the designs name, made for Win32.
#include <windows.h>

#include "ui/fonts.h"

// A new font for a design's font, in the GB2312 character set; the design's default GUI font is
// the system's own. The caller deletes it.
HFONT CreateDesignFont(const FontDesign& font);
