#include "ui/theme.h"

#include <QApplication>
#include <QToolTip>

#include "ui/flat_blue_style_qt.h"
#include "ui/program_palette_qt.h"

void SwitchToThemedLook() {
  if (!dynamic_cast<FlatBlueStyle*>(QApplication::style())) QApplication::setStyle(new FlatBlueStyle);
  // After the style, which takes the palettes of the desktop's theme for each kind of widget
  // again: the application's palette replaces those too.
  QApplication::setPalette(ProgramPalette());
  QToolTip::setPalette(ProgramPalette());
}
