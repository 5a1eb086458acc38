#pragma once
// Finds the controls of a window built from a design by their names in the design.
#include "ui/controls.h"

class TopLevelWindow;

class ControlFinder {
 public:
  explicit ControlFinder(TopLevelWindow& window) : window_(window) {}
  // False once a control looked up was missing, or not of the kind asked for.
  bool FoundAll() const { return foundAll_; }

  Label FindLabel(const char* name);
  PushButton FindPushButton(const char* name);
  ComboBox FindComboBox(const char* name);
  EditBox FindEditBox(const char* name);
  CheckBox FindCheckBox(const char* name);

 private:
  template <typename Widget>
  Widget* Find(const char* name);

  TopLevelWindow& window_;
  bool foundAll_ = true;
};
