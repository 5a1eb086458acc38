/*
 * Holds the window class and procedure of the top-level windows, and the lookups from Win32
 * handles to the program's objects. WM_NCCREATE ties the TopLevelWindow passed at creation to its
 * handle through the window's user data, and WM_NCDESTROY undoes the tie. In between, control
 * notifications go to the handlers kept in the control objects, and WM_CLOSE runs the closing
 * handlers before destroying the window.
 */
#include <algorithm>
#include <cstring>

#include "ui/widgets_win32.h"
#include "ui/window_builder.h"

namespace {

constexpr wchar_t kClassName[] = L"ZorvekAlarmClockWindow";

// The control is null when the handle belongs to none of the window's controls; both casts then
// give null and nothing runs.
void Clicked(ControlWidget* control, WORD code) {
  if (auto* button = dynamic_cast<CaptionedButton*>(control); button && code == BN_CLICKED) {
    if (button->clicked) button->clicked();
  } else if (auto* box = dynamic_cast<DropDownComboBox*>(control); box && code == CBN_DROPDOWN) {
    if (box->aboutToDropDown) box->aboutToDropDown();
  }
}

// The control that takes the focus when the window gets it: the one that had it last, else the
// first that Tab visits.
void FocusControl(TopLevelWindow& window) {
  HWND target = window.lastFocus;
  // The remembered control may have been destroyed since, and its handle even reused by a window
  // elsewhere, hence both checks.
  if (!target || !IsWindow(target) || !IsChild(window.hwnd, target)) {
    target = GetNextDlgTabItem(window.hwnd, nullptr, FALSE);
    if (target && !(GetWindowLongW(target, GWL_STYLE) & WS_TABSTOP)) target = nullptr;
  }
  if (target) SetFocus(target);
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // Whoever creates the window must pass the TopLevelWindow as the creation parameter. Its hwnd
    // is set here, before the creating call returns.
    auto* window = static_cast<TopLevelWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  TopLevelWindow* window = TopLevelWindow::Of(hwnd);
  // Messages that come before WM_NCCREATE or after WM_NCDESTROY have no object and get the default
  // handling.
  if (!window) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      // For a control's notification lParam is its handle and the high word of wParam the code; a
      // menu or accelerator command has lParam 0.
      if (lParam) Clicked(window->Control(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(wParam);
      if (const ControlWidget* control = window->Control(reinterpret_cast<HWND>(lParam))) {
        SetTextColor(dc, RGB(control->colour.red, control->colour.green, control->colour.blue));
      }
      // The text background and the returned brush share one colour, so no patch shows behind the
      // text. The brush belongs to the system and is not deleted.
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // Saved for FocusControl, which WM_SETFOCUS calls when the window gets the focus back.
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) window->lastFocus = focus;
      }
      break;
    case WM_SETFOCUS:
      FocusControl(*window);
      return 0;
    case WM_CLOSE: {
      // Runs over a copy, so a handler may register another without upsetting the loop; the new
      // one is not run in this close.
      const auto closing = window->closing;
      for (const auto& handler : closing) handler();
      DestroyWindow(hwnd);
      return 0;
    }
    case WM_NCDESTROY:
      // With hwnd cleared, the destructor does not destroy the window a second time.
      window->hwnd = nullptr;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

ATOM WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    // The program's icon is its first icon resource.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A class background given as a system colour is written as the colour's index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass);
  }();
  return atom;
}

}  // namespace

const char* TopLevelWindowClassName() {
  // Registers the class first, so that the name can be used to create a window at once.
  WindowClass();
  // Has to match kClassName, the name the class is registered under.
  return "ZorvekAlarmClockWindow";
}

TopLevelWindow::~TopLevelWindow() {
  // WM_NCDESTROY arrives during this call, while the object is still whole. The closing handlers
  // do not run on this path, and the fonts go after the controls that may be using them.
  if (hwnd) DestroyWindow(hwnd);
  for (HFONT font : fonts) DeleteObject(font);
}

ControlWidget* TopLevelWindow::Control(HWND control) const {
  auto found = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c->hwnd == control; });
  return found == controls.end() ? nullptr : found->get();
}

ControlWidget* TopLevelWindow::Control(const char* name) const {
  auto found = std::find_if(controls.begin(), controls.end(),
                            [&](const auto& c) { return std::strcmp(c->name, name) == 0; });
  return found == controls.end() ? nullptr : found->get();
}

TopLevelWindow* TopLevelWindow::Of(HWND window) {
  // The class is checked before the user data is read, because in a window of another class that
  // value could be anything.
  if (!window || GetClassLongPtrW(window, GCW_ATOM) != WindowClass()) return nullptr;
  return reinterpret_cast<TopLevelWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void WindowDestroyer::operator()(TopLevelWindow* window) const { delete window; }

void OnWindowClosing(TopLevelWindow& window, std::function<void()> closing) {
  window.closing.push_back(std::move(closing));
}
