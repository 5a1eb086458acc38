#pragma once
// Where the primary screen lies on the desktop.
#include <optional>

#include "ui/window_design.h"

// The primary screen's whole rectangle, work area not subtracted, which need not start at the
// desktop's origin when there are several screens. Nothing when there is no screen.
std::optional<Rect> PrimaryScreenArea();
