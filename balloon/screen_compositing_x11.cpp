// On X11 a compositing manager owns the selection _NET_WM_CM_S<screen>. Qt's offscreen platform
// composites nothing; the other platforms Qt runs on always composite.
#include <QGuiApplication>
#include <string>

#include "balloon/screen_compositing.h"

#include <X11/Xlib.h>

namespace {

bool CompositingManagerRuns(Display* display) {
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
  const Atom atom = XInternAtom(display, selection.c_str(), False);
  return XGetSelectionOwner(display, atom) != 0;
}

}  // namespace

bool ScreenIsComposited() {
  const auto* app = qGuiApp;
  if (!app) return false;
  if (auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>()) {
    if (Display* display = x11->display()) return CompositingManagerRuns(display);
    return false;
  }
  return QGuiApplication::platformName() != QLatin1String("offscreen");
}
