#include "ui/escape_closes_window_qt.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Watches the key presses that reach the window itself: those typed while the window has the
// focus, and those its controls leave alone. While a popup is open, keys go to the popup and
// never reach the window.
class EscapeCloses : public QObject {
 public:
  explicit EscapeCloses(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    window_.close();
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void CloseOnEscape(QWidget& window) { window.installEventFilter(new EscapeCloses(window)); }
