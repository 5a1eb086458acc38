#pragma once
// The edit box and the check box as the controls see them on Qt: Qt's own, under names of the
// program's.
#include <QCheckBox>
#include <QLineEdit>

class EditBoxWidget : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;
};

class CheckBoxWidget : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
};
