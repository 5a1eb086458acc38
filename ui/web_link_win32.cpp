/*
 * Turns a label into a link by subclassing its window. MakeLabelLink gives the subclass its own
 * heap copy of the target, which Link reads on each press and frees once the label is destroyed.
 */
#include "ui/web_link.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ui/open_in_browser.h"
#include "ui/widgets_win32.h"

namespace {

constexpr UINT_PTR kSubclassId = 2;

LRESULT CALLBACK Link(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* target = reinterpret_cast<std::string*>(data);
  switch (message) {
    case WM_SETCURSOR:
      // Returning TRUE ends the handling here, so the default procedure cannot set the arrow
      // again.
      SetCursor(LoadCursorA(nullptr, IDC_HAND));
      return TRUE;
    case WM_LBUTTONDOWN:
      OpenInBrowser(*target);
      return 0;
    case WM_NCDESTROY:
      // This is the last message a window gets, so nothing reads the target after the delete.
      RemoveWindowSubclass(label, Link, kSubclassId);
      delete target;
      break;
  }
  return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

bool MakeLabelLink(TopLevelWindow& window, const char* labelName, std::string_view target) {
  auto* label = dynamic_cast<CaptionedLabel*>(window.Control(labelName));
  if (!label) return false;
  // A label takes the mouse only when it notifies its window of it.
  SetWindowLongW(label->hwnd, GWL_STYLE, GetWindowLongW(label->hwnd, GWL_STYLE) | SS_NOTIFY);
  SetWindowSubclass(label->hwnd, Link, kSubclassId, reinterpret_cast<DWORD_PTR>(new std::string(target)));
  return true;
}
