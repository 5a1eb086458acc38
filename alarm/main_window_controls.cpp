/*
 * Looks up the window's controls by their design names and packs them into one struct for the
 * handlers.
 */
#include "alarm/main_window_controls.h"

#include "ui/control_finder.h"

std::unique_ptr<MainWindowControls> MainWindowControls::Find(TopLevelWindow& window) {
  ControlFinder f(window);
  auto button = [&](const char* name) { return f.FindPushButton(name); };
  auto label = [&](const char* name) { return f.FindLabel(name); };
  auto combo = [&](const char* name) { return f.FindComboBox(name); };
  auto check = [&](const char* name) { return f.FindCheckBox(name); };
  // Filled by position, so this list must follow the field order in the header: two swapped labels
  // would still compile and then show each other's text. The empty braces are the two timers and,
  // at the end, the arming.
  auto controls = std::unique_ptr<MainWindowControls>(new MainWindowControls{
      button("按钮4"), button("按钮3"),
      label("标签13"), label("标签1"), label("标签8"), label("标签11"), label("标签12"),
      combo("组合框1"), combo("组合框2"), combo("组合框3"),
      combo("组合框4"), combo("组合框5"), combo("组合框6"),
      label("标签2"), label("标签3"), label("标签4"), label("标签5"), label("标签6"), label("标签7"),
      check("重启x"), check("关机x"), check("关闭程序x"),
      button("按钮2"),
      check("闹铃x"), check("运行程序x"),
      label("标签9"),
      combo("进程组合框"),
      label("标签10"),
      f.FindEditBox("编辑框1"),
      button("按钮1"),
      {}, {},
      OpenFileDialog(&window),
      OwnerWindow(&window),
      {}});
  // Asked once, after the last lookup, so one check covers them all.
  if (!f.FoundAll()) return nullptr;
  return controls;
}
