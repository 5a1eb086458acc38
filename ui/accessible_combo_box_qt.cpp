/*
 * Answers accessibility queries from the combo box's current state, with its text as the value and
 * its popup list and edit field as children. childCount, child and indexOfChild share one
 * numbering, list 0 and edit field 1, and must change together. The factory at the end creates
 * these objects.
 */
#include "ui/accessible_combo_box_qt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "ui/drop_down_combo_box_qt.h"

AccessibleComboBox::AccessibleComboBox(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* AccessibleComboBox::Box() const { return static_cast<QComboBox*>(widget()); }

QString AccessibleComboBox::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Box()->currentText();
  return QAccessibleWidget::text(kind);
}

int AccessibleComboBox::childCount() const { return Box()->lineEdit() ? 2 : 1; }

QAccessibleInterface* AccessibleComboBox::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
  if (index == 1 && Box()->lineEdit()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
  return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // Compares the underlying objects, since child() hands out interfaces looked up from those same
  // objects.
  if (child->object() == Box()->view()) return 0;
  if (Box()->lineEdit() && child->object() == Box()->lineEdit()) return 1;
  return -1;
}

QStringList AccessibleComboBox::actionNames() const {
  return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& action) {
  // Both actions toggle the list; other actions go to the base class.
  if (action != showMenuAction() && action != pressAction()) {
    QAccessibleWidget::doAction(action);
  } else if (Box()->view()->isVisible()) {
    Box()->hidePopup();
  } else {
    Box()->showPopup();
  }
}

QAccessibleInterface* CreateAccessibleComboBox(const QString& className, QObject* object) {
  // The class name match is what makes the cast below valid.
  if (className != QLatin1String(DropDownComboBox::staticMetaObject.className())) return nullptr;
  return new AccessibleComboBox(static_cast<DropDownComboBox*>(object));
}
