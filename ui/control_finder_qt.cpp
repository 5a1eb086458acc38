/*
 * Looks up a window's Qt widgets by object name and type through one shared template, and wraps
 * each result in its control class.
 */
#include "ui/control_finder.h"

#include "ui/captioned_widgets_qt.h"
#include "ui/drop_down_combo_box_qt.h"
#include "ui/plain_widgets_qt.h"
#include "ui/top_level_window_qt.h"

template <typename Widget>
Widget* ControlFinder::Find(const char* name) {
  auto* widget = window_.findChild<Widget*>(QString::fromUtf8(name));
  // One miss keeps this false for good, so FoundAll() can be asked once after all lookups; the
  // missing control still comes back, wrapped round null.
  foundAll_ = foundAll_ && widget != nullptr;
  return widget;
}

Label ControlFinder::FindLabel(const char* name) { return Label(Find<CaptionedLabel>(name)); }

PushButton ControlFinder::FindPushButton(const char* name) { return PushButton(Find<CaptionedButton>(name)); }

ComboBox ControlFinder::FindComboBox(const char* name) { return ComboBox(Find<DropDownComboBox>(name)); }

EditBox ControlFinder::FindEditBox(const char* name) { return EditBox(Find<EditBoxWidget>(name)); }

CheckBox ControlFinder::FindCheckBox(const char* name) { return CheckBox(Find<CheckBoxWidget>(name)); }
