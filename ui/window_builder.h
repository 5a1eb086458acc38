#pragma once
// Builds a top-level window and all its controls from a design.
#include <functional>
#include <memory>

#include "ui/window_design.h"

// The platform's top-level window.
class TopLevelWindow;

struct WindowDestroyer {
  void operator()(TopLevelWindow* window) const;
};
using WindowPtr = std::unique_ptr<TopLevelWindow, WindowDestroyer>;

// The window is fixed in size, centred on the primary screen, has the program's icon and closes
// on an Esc that no open list or other popup takes first. Each control is found by its name in
// the design. nullptr when the window cannot be built.
WindowPtr BuildWindow(const WindowDesign& design);

// Runs `closing` each time the window closes, before it goes away, for as long as it lives.
void OnWindowClosing(TopLevelWindow& window, std::function<void()> closing);
