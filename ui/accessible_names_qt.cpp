#include "ui/accessible_names_qt.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/captioned_widgets_qt.h"
#include "ui/gbk_qt.h"
#include "ui/literal_captions_qt.h"

namespace {

CaptionedLabel* FindLabel(QWidget& window, const char* name) {
  return name ? window.findChild<CaptionedLabel*>(QString::fromUtf8(name)) : nullptr;
}

bool NamedByLabels(const AccessibleNaming& naming) {
  return naming.label || naming.heading || !naming.after.empty();
}

bool Name(QWidget& window, const ControlDesign& control) {
  const AccessibleNaming& naming = control.naming;
  CaptionedLabel* label = FindLabel(window, naming.label);
  CaptionedLabel* heading = FindLabel(window, naming.heading);
  if (bool(naming.label) != bool(label) || bool(naming.heading) != bool(heading)) return false;
  auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name));
  QString name;
  if (heading) name += FromGbk(heading->caption);
  if (label) {
    name += FromGbk(label->caption);
    // With a buddy the label would take an '&' of its caption for a mnemonic.
    label->setBuddy(widget);
    label->setText(WithoutMnemonics(FromGbk(label->caption)));
  }
  widget->setAccessibleName(name + FromGbk(naming.after));
  // The edit field of an editable box is a control of its own to a screen reader: it has the
  // box's name.
  if (auto* box = qobject_cast<QComboBox*>(widget); box && box->lineEdit()) {
    box->lineEdit()->setAccessibleName(widget->accessibleName());
  }
  return true;
}

}  // namespace

bool NameControlsByTheirLabels(const WindowDesign& design, QWidget& window) {
  for (const ControlDesign& control : design.controls) {
    if (NamedByLabels(control.naming) && !Name(window, control)) return false;
  }
  return true;
}
