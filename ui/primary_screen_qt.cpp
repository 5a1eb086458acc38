/*
 * Takes the rectangle from Qt, in device-independent pixels, so the application object must exist
 * first.
 */
#include "ui/primary_screen.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<Rect> PrimaryScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const QRect area = screen->geometry();
  return Rect{area.x(), area.y(), area.width(), area.height()};
}
