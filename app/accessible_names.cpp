/*
 * Gives controls their accessible names, which screen readers announce, from the texts of the
 * labels beside them. The window must already be built from the same design, as widgets are found
 * by their design names.
 */
#include "app/accessible_names.h"

#include <QLabel>

#include "app/gbk.h"

namespace {

QLabel* FindLabel(QWidget& window, const char* name) {
  return name ? window.findChild<QLabel*>(QString::fromUtf8(name)) : nullptr;
}

bool NamedByLabels(const AccessibleNaming& naming) {
  return naming.label || naming.heading || !naming.after.empty();
}

bool Name(QWidget& window, const ControlDesign& control) {
  const AccessibleNaming& naming = control.naming;
  QLabel* label = FindLabel(window, naming.label);
  QLabel* heading = FindLabel(window, naming.heading);
  // Fails only when a label was asked for and not found; a null name is no failure.
  if (bool(naming.label) != bool(label) || bool(naming.heading) != bool(heading)) return false;
  auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name));
  QString name;
  if (heading) name += heading->text();
  if (label) {
    name += label->text();
    label->setBuddy(widget);
  }
  // The order is heading, label, then the fixed text. 按钮1 has no label, so it gets the text of
  // 标签10 followed by texts::浏览按钮名.
  widget->setAccessibleName(name + FromGbk(naming.after));
  return true;
}

}  // namespace

bool NameControlsByTheirLabels(const WindowDesign& design, QWidget& window) {
  for (const ControlDesign& control : design.controls) {
    // Stops at the first failure; controls named before it keep their names.
    if (NamedByLabels(control.naming) && !Name(window, control)) return false;
  }
  return true;
}
