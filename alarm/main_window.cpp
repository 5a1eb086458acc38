/*
 * Builds the window, finds its controls and joins the two in one object, giving nullptr at the
 * first step that fails.
 */
#include "alarm/main_window.h"

#include "alarm/main_window_design.h"

std::unique_ptr<MainWindow> MainWindow::Build() {
  WindowPtr window = BuildWindow(MainWindowDesign());
  if (!window) return nullptr;
  auto controls = MainWindowControls::Find(*window);
  if (!controls) return nullptr;
  return std::unique_ptr<MainWindow>(new MainWindow(std::move(window), std::move(controls)));
}

// The body works on the members, because the initialisers have already moved both parameters
// empty.
MainWindow::MainWindow(WindowPtr window, std::unique_ptr<MainWindowControls> controls)
    : controls_(std::move(controls)), window_(std::move(window)) {
  // Closing the main window ends it: its timers stop with it.
  OnWindowClosing(*window_, [&w = *controls_] {
    w.时钟1.SetPeriod(0);
    w.时钟2.SetPeriod(0);
  });
}
