#pragma once
// The program's themed control look on Win32.
#include <windows.h>

// Gives a control of a window built from a design the themed look, once the look has been
// switched on; until then the control keeps the system's.
void ApplyThemedLook(HWND control);
