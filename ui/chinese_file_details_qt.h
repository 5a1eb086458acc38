#pragma once
// The details the open-file dialog shows of each file, its size, its kind and when it was last
// changed, written in Chinese whatever the user's locale: Qt writes sizes and dates in the locale
// of the system, and names a folder's kind in English. Sits between the dialog's file-system
// model and its views.
#include <QIdentityProxyModel>

class ChineseFileDetails : public QIdentityProxyModel {
  Q_OBJECT
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
};
