#include "alarm/main_window.h"

#include <QEvent>

#include "alarm/main_window_design.h"
#include "ui/window_builder.h"

namespace {

// Closing the main window ends it: its timers stop with it.
class CloseWatcher : public QObject {
 public:
  explicit CloseWatcher(MainWindowControls& controls) : controls_(controls) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      controls_.时钟1.SetPeriod(0);
      controls_.时钟2.SetPeriod(0);
    }
    return false;
  }

 private:
  MainWindowControls& controls_;
};

}  // namespace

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
      closeWatcher_(std::make_unique<CloseWatcher>(*controls_)) {
  window_->installEventFilter(closeWatcher_.get());
}

MainWindow::~MainWindow() = default;
