#include "ui/chinese_file_details_qt.h"

#include <QFileSystemModel>
#include <QLocale>

#include "ui/gbk_qt.h"
#include "texts/system_texts.h"

namespace {

// The columns of Qt's file-system model.
constexpr int kSizeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kLastChangedColumn = 3;

const QLocale& Chinese() {
  static const QLocale chinese(QLocale::Chinese, QLocale::China);
  return chinese;
}

}  // namespace

QVariant ChineseFileDetails::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
  const QModelIndex file = mapToSource(index);
  switch (index.column()) {
    case kSizeColumn:
      // A folder shows no size.
      return files->isDir(file) ? QString() : Chinese().formattedDataSize(files->size(file));
    case kKindColumn:
      // A file's kind comes in the program's language already; a folder's Qt has only in English.
      return files->isDir(file) ? FromGbk(texts::文件夹) : QIdentityProxyModel::data(index, role);
    case kLastChangedColumn:
      return Chinese().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
      return QIdentityProxyModel::data(index, role);
  }
}
