#pragma once
// Opening a window over the whole program with a nested event loop.
#include <functional>

#include "ui/window_design.h"

class TopLevelWindow;

// Builds the window afresh from its design, lets `prepare` bind its events, shows it modal for
// the whole program and runs a nested event loop until it is closed (close button, window menu
// or Esc); the window is then destroyed. Timers of other windows keep running meanwhile. False,
// with nothing shown, when the window cannot be built.
bool OpenModal(const WindowDesign& design, const std::function<void(TopLevelWindow&)>& prepare = {});
