#pragma once
// The thread's message loop, at the top and nested in modal windows.
#include <windows.h>

#include <functional>

// Handles one message taken from the thread's queue. Keys for a window built from a design go
// through its keyboard handling first: Tab and Shift+Tab move the focus among its controls, and
// Esc closes it, except while a combo box's list is dropped down, which the Esc closes instead.
void HandleMessage(MSG& message);

// Handles messages until WM_QUIT; its exit code.
int RunMessageLoop();

// Handles messages while `open()` holds. A WM_QUIT that comes meanwhile ends it and is posted
// again for the loop outside.
void RunNestedLoop(const std::function<bool()>& open);
