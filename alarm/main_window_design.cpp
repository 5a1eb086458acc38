/*
 * Lays out the main window as data: kind, name, place and text of each control. The names are the
 * keys by which MainWindowControls::Find looks the controls up, so a name changed on one side only
 * makes Find return nullptr and the window is not built.
 */
#include "alarm/main_window_design.h"

#include "texts/system_texts.h"

using enum ControlKind;

// Some texts matter beyond their looks. 按钮2 must start as texts::开始, because ToggleArmed compares
// its caption with that text, and so the first click arms. 标签8 and 标签12 hold a placeholder until
// ShowClock first runs. The last braces of a control name its label, then its heading: 组合框1 with
// 标签2 and 标签11 is to be announced as texts::闹铃时间 followed by texts::年. The six boxes share 标签11 as
// heading but have a label each, since a label can have only one buddy.
const WindowDesign& MainWindowDesign() {
  static const WindowDesign design = {
      .title = texts::标题,
      .outerWidth = 270,
      .outerHeight = 232,
      .minimiseAndMaximise = true,
      .controls = {
          {PushButton, "按钮4", {0, 0, 48, 20}, texts::帮助按钮, true},
          {PushButton, "按钮3", {48, 0, 48, 20}, texts::关于按钮, true},
          {Label, "标签13", {112, 3, 152, 16}, texts::标题, false,
           FontDesign{"仿宋_GB2312", 14, true, kRed}},
          {Label, "标签1", {8, 25, 55, 12}, texts::现在时间},
          {Label, "标签8", {65, 25, 160, 12}, texts::未显示},
          {Label, "标签11", {8, 41, 57, 12}, texts::闹铃时间},
          {Label, "标签12", {65, 41, 160, 12}, texts::未显示},
          {ComboBox, "组合框1", {7, 58, 50, 20}, {}, true, {},
           NumberList{.first = 0, .last = 9, .fromCurrentYear = true},
           nullptr, {"标签2", "标签11"}},
          {Label, "标签2", {60, 60, 16, 16}, texts::年},
          {ComboBox, "组合框2", {90, 58, 50, 20}, {}, true, {}, NumberList{1, 12},
           nullptr, {"标签3", "标签11"}},
          {Label, "标签3", {141, 61, 16, 16}, texts::月},
          {ComboBox, "组合框3", {170, 58, 50, 20}, {}, true, {}, NumberList{1, 31},
           nullptr, {"标签4", "标签11"}},
          {Label, "标签4", {221, 61, 16, 16}, texts::日},
          {ComboBox, "组合框4", {7, 81, 50, 20}, {}, true, {}, NumberList{1, 24, true},
           nullptr, {"标签5", "标签11"}},
          {Label, "标签5", {60, 83, 16, 16}, texts::时},
          {ComboBox, "组合框5", {90, 81, 50, 20}, {}, true, {}, NumberList{1, 59, true},
           nullptr, {"标签6", "标签11"}},
          {Label, "标签6", {141, 84, 16, 16}, texts::分},
          {ComboBox, "组合框6", {170, 81, 50, 20}, {}, true, {}, NumberList{1, 59, true},
           nullptr, {"标签7", "标签11"}},
          {Label, "标签7", {221, 84, 16, 16}, texts::秒},
          {CheckBox, "重启x", {8, 110, 45, 12}, texts::重启, true},
          {CheckBox, "关机x", {66, 110, 48, 12}, texts::关机, true},
          {CheckBox, "关闭程序x", {123, 110, 72, 12}, texts::关闭程序, true},
          {PushButton, "按钮2", {200, 109, 56, 32}, texts::开始, true},
          {CheckBox, "闹铃x", {8, 130, 48, 12}, texts::闹铃, true},
          {CheckBox, "运行程序x", {123, 130, 72, 12}, texts::运行程序, true},
          {Label, "标签9", {2, 152, 80, 16}, texts::要关闭的程序},
          {ComboBox, "进程组合框", {85, 150, 144, 20}, {}, true, {}, {}, nullptr, {"标签9"}},
          {Label, "标签10", {2, 173, 80, 16}, texts::要运行的程序},
          {EditBox, "编辑框1", {85, 172, 144, 20}, {}, true, {}, {}, nullptr, {"标签10"}},
          {PushButton, "按钮1", {231, 172, 26, 20}, texts::浏览, true, {}, {}, nullptr,
           {nullptr, "标签10", texts::浏览按钮名}},
      }};
  return design;
}
