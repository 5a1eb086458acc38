#pragma once
// The Win32 windows behind the controls and the top-level windows built from designs. The
// top-level window owns the records of its controls and the fonts they are drawn in.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/window_design.h"

struct ControlWidget {
  virtual ~ControlWidget() = default;
  const char* name = nullptr;  // the control's name in the design
  HWND hwnd = nullptr;
  Rgb colour = {0, 0, 0};  // of a label's or check box's text
};

// Labels and push buttons keep their captions' GBK bytes as last written, beside what they show.
struct CaptionedLabel : ControlWidget {
  std::string caption;
};

struct CaptionedButton : ControlWidget {
  std::string caption;
  std::function<void()> clicked;
};

struct DropDownComboBox : ControlWidget {
  std::function<void()> aboutToDropDown;
};

struct EditBoxWidget : ControlWidget {};
struct CheckBoxWidget : ControlWidget {};
struct GroupBoxWidget : ControlWidget {};

class TopLevelWindow {
 public:
  TopLevelWindow() = default;
  ~TopLevelWindow();
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;

  // The window, until it has been destroyed.
  HWND hwnd = nullptr;
  std::vector<std::unique_ptr<ControlWidget>> controls;
  std::vector<HFONT> fonts;
  std::vector<std::function<void()>> closing;
  HWND lastFocus = nullptr;

  ControlWidget* Control(HWND control) const;
  ControlWidget* Control(const char* name) const;

  // The window of a handle, when it is one built from a design.
  static TopLevelWindow* Of(HWND window);
};

// The class of the top-level windows (ASCII), registered on first use.
const char* TopLevelWindowClassName();
