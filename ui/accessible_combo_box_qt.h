#pragma once
// What a screen reader is told about an editable drop-down combo box: its accessible name (set on
// the box, or its buddy label's caption) as its name, whatever it holds; what it holds as its
// value. Qt's own interface for a combo box gives its text as its name on Linux, so a box of
// numbers would be announced by its number alone.
#include <QAccessibleWidget>

class QComboBox;

class AccessibleComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleComboBox(QComboBox* box);

  QString text(QAccessible::Text kind) const override;
  // Its list, then its edit field.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // Showing the list drops it down, or closes it when it is open.
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QComboBox* Box() const;
};

// The factory to install with QAccessible::installFactory: an AccessibleComboBox for each of the
// program's own drop-down boxes (DropDownComboBox), nothing for any other object.
QAccessibleInterface* CreateAccessibleComboBox(const QString& className, QObject* object);
