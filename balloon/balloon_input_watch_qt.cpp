/*
 * Runs a callback on a mouse press, double click, wheel turn or key press, or when the application
 * loses activation, by filtering events on the application object.
 */
#include "balloon/balloon_input_watch.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

bool IsWatchedButton(const QEvent* event) {
  // The cast is valid only for the four mouse event types for which TakesBalloonDown calls this.
  const auto button = static_cast<const QMouseEvent*>(event)->button();
  return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

bool TakesBalloonDown(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
      return IsWatchedButton(event);
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:  // a key going down, seen even when a shortcut takes it
    case QEvent::KeyPress:
    case QEvent::ApplicationDeactivate:
      return true;
    default:
      return false;
  }
}

}  // namespace

BalloonInputWatch::BalloonInputWatch(std::function<void()> takeDown) : takeDown_(std::move(takeDown)) {
  // The application object must exist by now, or there is nothing to install the filter on.
  QCoreApplication::instance()->installEventFilter(this);
}

bool BalloonInputWatch::eventFilter(QObject*, QEvent* event) {
  if (TakesBalloonDown(event)) takeDown_();
  // False lets the event go on, so a click that takes the balloon down still reaches its target.
  return false;
}
