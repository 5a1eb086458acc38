#pragma once
// The main window, built from its design, with its controls.
#include <memory>

#include "alarm/main_window_controls.h"
#include "ui/window_builder.h"

class MainWindow {
 public:
  // nullptr when the window cannot be built.
  static std::unique_ptr<MainWindow> Build();

  MainWindowControls& Controls() { return *controls_; }
  TopLevelWindow& Widget() { return *window_; }

 private:
  MainWindow(WindowPtr window, std::unique_ptr<MainWindowControls> controls);

  std::unique_ptr<MainWindowControls> controls_;
  WindowPtr window_;  // goes first, before the controls that point into it
};
