/*
 * Steers Qt to X11 through its environment, so it must run before the QApplication is constructed;
 * a platform already chosen there wins.
 */
#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

void PreferX11WhenDisplayIsSet() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}
