#include "app/theme.h"

#include <QApplication>
#include <QToolTip>

#include "app/flat_blue_style.h"
#include "app/program_palette.h"

void SwitchToThemedLook() {
  if (!dynamic_cast<FlatBlueStyle*>(QApplication::style())) QApplication::setStyle(new FlatBlueStyle);
  // After the style, which takes the palettes of the desktop's theme for each kind of widget
  // again: the application's palette replaces those too.
  QApplication::setPalette(ProgramPalette());
  QToolTip::setPalette(ProgramPalette());
}
