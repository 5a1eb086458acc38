/*
 * Converts a GBK address to Unicode and hands it to the desktop.
 */
#include "app/open_in_browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/gbk.h"

// True means the desktop accepted the request, not that a page has loaded.
bool OpenInBrowser(std::string_view address) {
  return QDesktopServices::openUrl(QUrl(FromGbk(address)));
}
