#include "ui/close_watcher_qt.h"

#include <QEvent>
#include <QWidget>

CloseWatcher::CloseWatcher(QWidget& window, std::function<void()> closing)
    : closing_(std::move(closing)) {
  window.installEventFilter(this);
}

bool CloseWatcher::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Close) closing_();
  return false;
}
