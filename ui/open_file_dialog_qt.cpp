#include "ui/open_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "ui/chinese_file_details_qt.h"
#include "ui/top_level_window_qt.h"

void OpenFileDialog::ShowOpen() {
  QFileDialog dialog(owner_);
  // Qt's own dialog rather than the desktop's: it takes the program's look, and it is a window of
  // the program like any other, whose modal loop runs the program's timers.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setProxyModel(new ChineseFileDetails(&dialog));
  // The folder of the last file confirmed, and the user's home folder until there is one.
  if (fileName_.empty()) {
    dialog.setDirectory(QDir::home());
  } else {
    dialog.selectFile(QString::fromStdString(fileName_));
  }
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (!chosen.isEmpty()) fileName_ = chosen.constFirst().toStdString();
}
