/*
 * Calls a handler from an event filter when the window gets its close event, before the window
 * handles it.
 */
#include "ui/close_watcher_qt.h"

#include <QEvent>
#include <QWidget>

#include "ui/top_level_window_qt.h"
#include "ui/window_builder.h"

CloseWatcher::CloseWatcher(QWidget& window, std::function<void()> closing)
    : closing_(std::move(closing)) {
  window.installEventFilter(this);
}

bool CloseWatcher::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Close) closing_();
  // False passes every event on, so the close itself goes ahead as usual.
  return false;
}

void OnWindowClosing(TopLevelWindow& window, std::function<void()> closing) {
  // The window owns the watcher: it goes with the window.
  (new CloseWatcher(window, std::move(closing)))->setParent(&window);
}
