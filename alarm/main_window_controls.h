#pragma once
// The main window's controls as handlers see them, named as in the window's design, and what
// the alarm check remembers between its ticks.
#include <memory>

#include "alarm/alarm_arming.h"
#include "ui/controls.h"
#include "ui/open_file_dialog.h"
#include "ui/owner_window.h"
#include "ui/timer.h"

class TopLevelWindow;

struct MainWindowControls {
  PushButton 按钮4, 按钮3;
  Label 标签13, 标签1, 标签8, 标签11, 标签12;
  ComboBox 组合框1, 组合框2, 组合框3, 组合框4, 组合框5, 组合框6;
  Label 标签2, 标签3, 标签4, 标签5, 标签6, 标签7;
  CheckBox 重启x, 关机x, 关闭程序x;
  PushButton 按钮2;
  CheckBox 闹铃x, 运行程序x;
  Label 标签9;
  ComboBox 进程组合框;
  Label 标签10;
  EditBox 编辑框1;
  PushButton 按钮1;
  Timer 时钟1, 时钟2;
  OpenFileDialog 通用对话框1;
  OwnerWindow window;  // the main window itself
  AlarmArming arming;  // what the alarm check remembers of the current arming

  // The controls of a window built from the main window's design; nullptr if one is missing.
  static std::unique_ptr<MainWindowControls> Find(TopLevelWindow& window);
};
