#include "app/owner_window.h"

#include <QMessageBox>

#include "app/gbk.h"
#include "app/literal_captions.h"

void OwnerWindow::ShowMessage(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::NoIcon, WithoutModifiedMark(FromGbk(caption)), FromGbk(text),
                  QMessageBox::Ok, widget_);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
