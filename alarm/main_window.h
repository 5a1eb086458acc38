#pragma once
// The main window, built from its design, with its controls.
#include <QWidget>
#include <memory>

#include "alarm/main_window_controls.h"

class MainWindow {
 public:
  // nullptr when the window cannot be built.
  static std::unique_ptr<MainWindow> Build();
  ~MainWindow();

  MainWindowControls& Controls() { return *controls_; }
  QWidget& Widget() { return *window_; }

 private:
  MainWindow(std::unique_ptr<QWidget> window, std::unique_ptr<MainWindowControls> controls);

  std::unique_ptr<QWidget> window_;
  std::unique_ptr<MainWindowControls> controls_;
  std::unique_ptr<QObject> closeWatcher_;
};
