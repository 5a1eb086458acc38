#include "alarm/main_window.h"

#include "alarm/main_window_design.h"
#include "ui/close_watcher_qt.h"
#include "ui/window_builder.h"

std::unique_ptr<MainWindow> MainWindow::Build() {
  auto window = BuildWindow(MainWindowDesign());
  if (!window) return nullptr;
  auto controls = MainWindowControls::Find(window.get());
  if (!controls) return nullptr;
  return std::unique_ptr<MainWindow>(new MainWindow(std::move(window), std::move(controls)));
}

MainWindow::MainWindow(std::unique_ptr<QWidget> window, std::unique_ptr<MainWindowControls> controls)
    : window_(std::move(window)),
      controls_(std::move(controls)),
      // Closing the main window ends it: its timers stop with it.
      closeWatcher_(std::make_unique<CloseWatcher>(*window_, [&w = *controls_] {
        w.时钟1.SetPeriod(0);
        w.时钟2.SetPeriod(0);
      })) {}

MainWindow::~MainWindow() = default;
