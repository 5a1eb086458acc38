#include "app/theme.h"

#include <QApplication>

#include "app/flat_blue_style.h"

void SwitchToThemedLook() {
  if (dynamic_cast<FlatBlueStyle*>(QApplication::style())) return;
  QApplication::setStyle(new FlatBlueStyle);
}
