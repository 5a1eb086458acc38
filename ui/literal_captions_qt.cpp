/*
 * Doubles what Qt reads specially in captions: "Save & Exit" becomes "Save && Exit", and "[*]"
 * becomes "[*][*]".
 */
#include "ui/literal_captions_qt.h"

QString WithoutMnemonics(const QString& caption) {
  QString shown = caption;
  return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString WithoutModifiedMark(const QString& caption) {
  QString shown = caption;
  return shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}
