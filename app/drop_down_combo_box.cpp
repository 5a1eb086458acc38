#include "app/drop_down_combo_box.h"

#include <QLineEdit>

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // What the user types stays exactly as typed: no completion, no list item added on Enter.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
}

void DropDownComboBox::showPopup() {
  if (aboutToDropDown_) aboutToDropDown_();
  QComboBox::showPopup();
}
