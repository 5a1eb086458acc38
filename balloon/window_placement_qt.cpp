#include "balloon/window_placement_qt.h"

#include <QGuiApplication>

bool WindowsGoWhereAsked() {
  // Qt's Wayland platforms are "wayland" and its variants for particular shells and drivers.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
