#include "ui/chinese_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void UseChineseQtTexts() {
  // Texts that Qt words in the program's locale (the kinds of files, for one) are Chinese too.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  static QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
}
