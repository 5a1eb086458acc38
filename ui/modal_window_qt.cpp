#include "ui/modal_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

#include "ui/window_builder.h"

namespace {

// Ends the nested loop when the window closes.
class CloseEndsLoop : public QObject {
 public:
  explicit CloseEndsLoop(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

bool OpenModal(const WindowDesign& design, const std::function<void(QWidget&)>& prepare) {
  std::unique_ptr<QWidget> window = BuildWindow(design);
  if (!window) return false;
  if (prepare) prepare(*window);
  // Application modality keeps every other window of the program from taking input, and gives
  // them their input back as it was once this window is gone.
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  CloseEndsLoop closeEndsLoop(loop);
  window->installEventFilter(&closeEndsLoop);
  window->show();
  loop.exec();
  return true;
}
