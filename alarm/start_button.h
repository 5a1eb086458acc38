#pragma once
#include "app/main_window_controls.h"

// Click on 按钮2: arms the alarm ("暂 停", 时钟2 at 500 ms) or pauses it ("开 始", 时钟2 stopped).
void ToggleArmed(MainWindowControls& w);
