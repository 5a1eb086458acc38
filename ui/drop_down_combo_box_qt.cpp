#include "ui/drop_down_combo_box_qt.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/accessible_combo_box_qt.h"

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {
  // A screen reader announces the box by what it is for, not by what it holds.
  QAccessible::installFactory(CreateAccessibleComboBox);
  setEditable(true);
  // What the user types stays exactly as typed: no completion, no list item added on Enter.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
}

void DropDownComboBox::showPopup() {
  if (aboutToDropDown_) aboutToDropDown_();
  // The list is made the first time it is asked for. Installed again, the filter stays one and
  // still comes before the list's own.
  view()->installEventFilter(this);
  QComboBox::showPopup();
}

// Qt closes the open list as soon as it asks the list whether Esc is a shortcut, before the key
// itself is delivered; the key then comes to the box as if no list had been open.
bool DropDownComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cancel)) listClosingEscape_ = key->timestamp();
  }
  return QComboBox::eventFilter(watched, event);
}

void DropDownComboBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel) && listClosingEscape_ == event->timestamp()) {
    listClosingEscape_.reset();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}
