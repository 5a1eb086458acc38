/*
 * Builds a QMessageBox on the stack and blocks in its nested event loop until it closes.
 */
#include "ui/owner_window.h"

#include <QMessageBox>

#include "ui/gbk_qt.h"
#include "ui/literal_captions_qt.h"
#include "ui/top_level_window_qt.h"

void OwnerWindow::ShowMessage(std::string_view utf8Text, std::string_view gbkCaption) {
  QMessageBox box(QMessageBox::NoIcon, WithoutModifiedMark(FromGbk(gbkCaption)), QString::fromUtf8(utf8Text),
                  QMessageBox::Ok, window_);
  // The default format guesses, and would render text that looks like HTML.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
