#pragma once
// Builds a top-level window and all its controls from a design.
#include <QWidget>
#include <memory>

#include "ui/window_design.h"

// The window is fixed in size, centred on the primary screen, has the program's icon and closes
// on an Esc that no open list or other popup takes first. Each control's Qt object name is its
// name in the design. nullptr when the window cannot be built.
std::unique_ptr<QWidget> BuildWindow(const WindowDesign& design);
