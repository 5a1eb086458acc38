/*
 * Gives controls a flat look by subclassing them and painting a frame over what the system has
 * drawn. SwitchToThemedLook sets a flag and themes the controls of the thread's existing windows;
 * ApplyThemedLook themes a control passed to it once that flag is set. What is painted is worked
 * out from the control's window class and button style at each drawing.
 */
#include "ui/theme_win32.h"

#include <windows.h>
#include <commctrl.h>

#include <cwchar>

#include "ui/theme.h"

namespace {

constexpr COLORREF kFrame = RGB(123, 158, 189);
constexpr UINT_PTR kSubclassId = 1;
// The square of a check box, left in the control and centred in its height.
constexpr int kCheckSquare = 13;

bool lookSwitchedOn = false;

enum class Drawn { Button, Box, CheckSquare, Nothing };

bool IsOfClass(HWND window, const wchar_t* name) {
  // A class name longer than 15 characters is cut to fit, and still cannot equal the short names
  // compared here.
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return _wcsicmp(className, name) == 0;
}

Drawn DrawnOf(HWND control) {
  // The edit field of a combo box is inside the box's frame.
  if (IsOfClass(control, L"Edit")) return IsOfClass(GetParent(control), L"ComboBox") ? Drawn::Nothing : Drawn::Box;
  if (IsOfClass(control, L"ComboBox")) return Drawn::Box;
  if (!IsOfClass(control, L"Button")) return Drawn::Nothing;
  // The button type is one number in the low bits of the style, not a set of flags, so it is
  // masked out and compared whole. Radio buttons and group boxes fall to the default and keep the
  // system's look.
  switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return Drawn::Button;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return Drawn::CheckSquare;
    default: return Drawn::Nothing;
  }
}

// A blue frame round the rectangle with the face colour inside it, in place of the system's
// raised or sunken edges.
void DrawFlatFrame(HDC dc, RECT rect, COLORREF inside) {
  HBRUSH frame = CreateSolidBrush(kFrame);
  HBRUSH face = CreateSolidBrush(inside);
  FrameRect(dc, &rect, frame);
  // Shrinks the rectangle by one pixel on each side, so the second ring lies just inside the first
  // and the two cover an edge two pixels wide.
  InflateRect(&rect, -1, -1);
  FrameRect(dc, &rect, face);
  DeleteObject(face);
  DeleteObject(frame);
}

void DrawLook(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // A window DC has its origin at the window's own corner, so the screen rectangle is moved to 0,
  // 0.
  OffsetRect(&rect, -rect.left, -rect.top);
  HDC dc = GetWindowDC(control);
  switch (DrawnOf(control)) {
    case Drawn::Button:
      DrawFlatFrame(dc, rect, GetSysColor(COLOR_BTNFACE));
      break;
    case Drawn::Box:
      DrawFlatFrame(dc, rect, GetSysColor(COLOR_WINDOW));
      break;
    case Drawn::CheckSquare: {
      // In a control 21 pixels high the top is (21 - 13) / 2 = 4, and the square runs from 4 to
      // 17.
      const int top = (rect.bottom - kCheckSquare) / 2;
      DrawFlatFrame(dc, RECT{0, top, kCheckSquare, top + kCheckSquare}, GetSysColor(COLOR_WINDOW));
      break;
    }
    case Drawn::Nothing:
      break;
  }
  ReleaseDC(control, dc);
}

LRESULT CALLBACK ThemedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // The system goes first, since its own drawing would otherwise cover the frame.
  const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case BM_SETCHECK:
    case BM_SETSTATE:
      DrawLook(control);
      break;
    case WM_NCDESTROY:
      // The subclass has to come off before the window is gone, and this is the last message it
      // gets.
      RemoveWindowSubclass(control, ThemedControl, kSubclassId);
      break;
  }
  return result;
}

void Theme(HWND control) {
  if (DrawnOf(control) == Drawn::Nothing) return;
  // Procedure and id together identify the subclass, so theming a control twice does not stack a
  // second one.
  SetWindowSubclass(control, ThemedControl, kSubclassId, 0);
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

void ApplyThemedLook(HWND control) {
  if (lookSwitchedOn) Theme(control);
}

void SwitchToThemedLook() {
  if (lookSwitchedOn) return;
  lookSwitchedOn = true;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM) {
        // This also reaches children of children, such as the edit field in a combo box, which
        // Theme then passes over.
        EnumChildWindows(
            window,
            [](HWND child, LPARAM) {
              Theme(child);
              return TRUE;
            },
            0);
        return TRUE;
      },
      0);
}
