/*
 * Looks up a window's Win32 controls by name through one shared template, wraps them in the
 * control classes and remembers any miss.
 */
#include "ui/control_finder.h"

#include "ui/widgets_win32.h"

template <typename Widget>
Widget* ControlFinder::Find(const char* name) {
  // The cast gives null for a control of another kind as well as for a null one, so both count as
  // missing.
  auto* widget = dynamic_cast<Widget*>(window_.Control(name));
  foundAll_ = foundAll_ && widget != nullptr;
  return widget;
}

Label ControlFinder::FindLabel(const char* name) { return Label(Find<CaptionedLabel>(name)); }

PushButton ControlFinder::FindPushButton(const char* name) { return PushButton(Find<CaptionedButton>(name)); }

ComboBox ControlFinder::FindComboBox(const char* name) { return ComboBox(Find<DropDownComboBox>(name)); }

EditBox ControlFinder::FindEditBox(const char* name) { return EditBox(Find<EditBoxWidget>(name)); }

CheckBox ControlFinder::FindCheckBox(const char* name) { return CheckBox(Find<CheckBoxWidget>(name)); }
