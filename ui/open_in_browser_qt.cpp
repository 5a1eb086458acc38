/*
 * Passes the address, converted from GBK, to the desktop's URL handler.
 */
#include "ui/open_in_browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/gbk_qt.h"

bool OpenInBrowser(std::string_view address) {
  return QDesktopServices::openUrl(QUrl(FromGbk(address)));
}
