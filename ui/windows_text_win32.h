#pragma once
// The front end's one choice between Win32's A and W functions. A GBK text goes to the A
// functions as it is where the ANSI code page is 936 (GBK); elsewhere it is read as code page 936
// into UTF-16 for the W functions. Paths and process names are UTF-8 and always go the W way.
#include <windows.h>

#include <string>
#include <string_view>

#include "texts/wide_text_win32.h"
#include "ui/window_design.h"

// A window of the class (ASCII) with a GBK text: its title or caption.
HWND CreateWindowWithGbkText(DWORD exStyle, const char* className, std::string_view gbk, DWORD style,
                             const Rect& rect, HWND parent, int id, void* createParam = nullptr);
void SetGbkWindowText(HWND window, std::string_view gbk);
// A message box with a UTF-8 text and a GBK caption.
int ShowMessageBox(HWND owner, std::string_view utf8Text, std::string_view gbkCaption, UINT type);
// Opens `file` (ASCII) with `parameters` (GBK), in a normal window; ShellExecute's result.
INT_PTR OpenWithGbkParameters(const char* file, std::string_view gbkParameters);

// What a window shows, in UTF-8.
std::string WindowTextUtf8(HWND window);

// What a button, check box or group box is given so that it shows `gbk` itself, with no keyboard
// mnemonic: every '&' doubled ('&' is never the second byte of a GBK character).
std::string WithoutMnemonics(std::string_view gbk);
