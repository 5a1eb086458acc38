#pragma once
// A window's design as data: its title, outer size, frame buttons and the controls on it.
#include <optional>
#include <string_view>
#include <vector>

enum class ControlKind { PushButton, Label, GroupBox, ComboBox, CheckBox, EditBox };

struct Rgb {
  int red, green, blue;
};

inline constexpr Rgb kRed = {255, 0, 0};

struct Rect {
  int x, y, width, height;
};

struct FontDesign {
  std::string_view face;  // the face the design names; app/fonts.cpp maps it to one installed here
  int pixelHeight;
  bool bold = false;
  Rgb colour = {0, 0, 0};
};

// A drop-down list of the numbers first..last, optionally after one empty item. A list counted
// from the current year adds first and last to the year the window is built in, as the local
// clock gives it then.
struct NumberList {
  int first, last;
  bool leadingEmptyItem = false;
  bool fromCurrentYear = false;
};

// What a screen reader calls a control whose own caption does not say what it is for: the captions
// of `heading` and `label`, then `after`. `label` is the label beside the control, which describes
// it and becomes its buddy; `heading` is a label over the control's group or row.
struct AccessibleNaming {
  const char* label = nullptr;
  const char* heading = nullptr;
  std::string_view after = {};  // GBK
};

struct ControlDesign {
  ControlKind kind;
  const char* name;  // the control's name, also its Qt object name
  Rect rect;         // within the window's client area, or within the parent group box
  std::string_view text = {};  // GBK
  bool takesFocus = false;
  std::optional<FontDesign> font = {};
  std::optional<NumberList> list = {};
  const char* parent = nullptr;  // the group box it sits in
  AccessibleNaming naming = {};
};

struct WindowDesign {
  std::string_view title;  // GBK
  int outerWidth, outerHeight;  // frame and title bar included
  bool minimiseAndMaximise;
  std::vector<ControlDesign> controls;
};

// Outer sizes include a 3-pixel fixed frame on each side and a 19-pixel title bar.
inline constexpr int kFrameWidth = 3;
inline constexpr int kTitleBarHeight = 19;
inline constexpr int ClientWidth(const WindowDesign& w) { return w.outerWidth - 2 * kFrameWidth; }
inline constexpr int ClientHeight(const WindowDesign& w) {
  return w.outerHeight - 2 * kFrameWidth - kTitleBarHeight;
}
// An open combo box list with its edit field is this tall.
inline constexpr int kDroppedComboHeight = 160;
