#pragma once
// Choosing the program to run in a file dialog.
#include "alarm/main_window_controls.h"

// Click on 按钮1: the open-file dialog of 通用对话框1, then its file name into 编辑框1, also after
// a cancel (so a cancel brings back the last confirmed path, or empties the box if there is none).
void BrowseForProgram(MainWindowControls& w);
