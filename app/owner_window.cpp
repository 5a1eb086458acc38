/*
 * Shows a blocking message box over the owner's widget, reading the text as UTF-8 and the caption
 * as GBK.
 */
#include "app/owner_window.h"

#include <QMessageBox>

#include "app/gbk.h"
#include "app/literal_captions.h"

void OwnerWindow::ShowMessage(std::string_view utf8Text, std::string_view gbkCaption) {
  QMessageBox box(QMessageBox::NoIcon, WithoutModifiedMark(FromGbk(gbkCaption)), QString::fromUtf8(utf8Text),
                  QMessageBox::Ok, widget_);
  // Without this Qt guesses the format, and text resembling HTML would be rendered as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
