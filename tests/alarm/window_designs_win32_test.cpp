// The three windows built with Win32 controls from their designs: where each control stands,
// what the captions read back, the keyboard's Tab and Esc.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "alarm/help_about_designs.h"
#include "alarm/main_window.h"
#include "alarm/main_window_design.h"
#include "ui/message_loop_win32.h"
#include "ui/modal_window.h"
#include "ui/widgets_win32.h"
#include "ui/window_builder.h"

// Found by the assertions through the rectangle's own namespace.
static bool operator==(const Rect& a, const Rect& b) {
  // Compares to the pixel; places that may differ slightly are handled where they are tested.
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A rectangle at 10,20 that is 30 wide and 40 high prints as "10,20 30x40" in a failure message.
static void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

struct NamedDesign {
  const char* what;
  const WindowDesign& design;
};

// The order matters: the test for Esc in the Help and About windows takes entries 1 and 2.
const NamedDesign kDesigns[] = {
    {"main window", MainWindowDesign()},
    {"Help window", HelpWindowDesign()},
    {"About window", AboutWindowDesign()},
};

Rect InClientArea(HWND control, HWND window) {
  RECT r;
  GetWindowRect(control, &r);
  // GetWindowRect gives screen coordinates. The RECT is passed as its two corner points, which
  // moves both into the window's client area.
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  // Right and bottom lie just outside the rectangle, so the differences are the full width and
  // height: 10 to 110 is 100 wide.
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Where the design puts the control in the window's client area.
Rect DesignedPlace(const WindowDesign& design, const ControlDesign& control) {
  // A control that names a parent is placed relative to it: at 5,6 in a parent at 10,20 it belongs
  // at 15,26. One level is added; a parent's own parent is not followed.
  Rect place = control.rect;
  for (const ControlDesign& parent : design.controls) {
    if (control.parent && std::string(parent.name) == control.parent) {
      place.x += parent.rect.x;
      place.y += parent.rect.y;
    }
  }
  return place;
}

// The window's own text, as the A functions give it: GBK where the ANSI code page is 936.
std::string AnsiText(HWND window) {
  // One byte more than the length, for the terminating zero. The resize then cuts to what was
  // really copied, as the reported length may be larger than the text.
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

void HandlePendingMessages() {
  // Returns as soon as the queue is empty, where GetMessageW would wait for the next message.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
}

// Posts both messages before handling either, so key-up goes to the same control even when
// key-down moves the focus. Bits 30 and 31 mark a key that was down and is being released.
void PressKey(WPARAM key) {
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  PostMessageW(focus, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
  HandlePendingMessages();
}

// The name of the control that has the focus (a combo box has it in its edit field).
std::string FocusedControl(const TopLevelWindow& window) {
  // Climbs from the focused window to the first one the design knows. For a combo box that is one
  // step up from its edit field.
  for (HWND w = GetFocus(); w; w = GetParent(w)) {
    if (const ControlWidget* control = window.Control(w)) return control->name;
  }
  return "(none)";
}

// Fails the test and closes every window of the thread if it is still running after 10 s.
class Watchdog {
 public:
  Watchdog() : id_(SetTimer(nullptr, 0, 10000, Expired)) {}
  ~Watchdog() { KillTimer(nullptr, id_); }

 private:
  // Called when the thread's loop dispatches the timer message, so it can end a loop that waits
  // but not code that never gets back to one. The timer is killed first so that the failure is
  // reported once.
  static void CALLBACK Expired(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    ADD_FAILURE() << "the window was still open after 10 s";
    EnumThreadWindows(
        GetCurrentThreadId(), [](HWND w, LPARAM) { return PostMessageW(w, WM_CLOSE, 0, 0); }, 0);
  }
  // A timer without a window gets its id from SetTimer, so the id must be kept to kill it.
  UINT_PTR id_;
};

// Builds the three windows and compares the real geometry with the design: client size, centring
// on the screen, then place, size, parent and tab stop of each control.
TEST(Win32WindowTest, EveryControlStandsAtItsDesignedPlaceAndSize) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (const auto& [what, design] : kDesigns) {
    SCOPED_TRACE(what);
    WindowPtr window = BuildWindow(design);
    ASSERT_NE(window, nullptr);
    RECT client, outer;
    GetClientRect(window->hwnd, &client);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, ClientWidth(design));
    EXPECT_EQ(client.bottom, ClientHeight(design));
    GetWindowRect(window->hwnd, &outer);
    EXPECT_EQ(outer.left, (screenWidth - design.outerWidth) / 2);
    EXPECT_EQ(outer.top, (screenHeight - design.outerHeight) / 2);
    EXPECT_EQ(window->controls.size(), design.controls.size());
    for (const ControlDesign& control : design.controls) {
      SCOPED_TRACE(control.name);
      const ControlWidget* widget = window->Control(control.name);
      ASSERT_NE(widget, nullptr);
      // Controls are direct children of the window even where the design names a parent, which is
      // why DesignedPlace adds the parent's offset.
      EXPECT_EQ(GetParent(widget->hwnd), window->hwnd);
      const Rect place = InClientArea(widget->hwnd, window->hwnd), designed = DesignedPlace(design, control);
      if (control.kind == ControlKind::ComboBox) {
        // A closed combo box's edit field is at least as tall as its font: under Wine, whose
        // default GUI font is a Chinese one here, that makes the box 2 pixels taller.
        EXPECT_EQ(place, (Rect{designed.x, designed.y, designed.width, place.height}));
        EXPECT_GE(place.height, designed.height);
        EXPECT_LE(place.height, designed.height + 2);
      } else {
        EXPECT_EQ(place, designed);
      }
      EXPECT_EQ((GetWindowLongW(widget->hwnd, GWL_STYLE) & WS_TABSTOP) != 0, control.takesFocus);
      if (control.kind == ControlKind::ComboBox) {
        // Dropped down, the box and its open list reach as far down as the design says.
        ShowWindow(window->hwnd, SW_SHOW);
        SendMessageW(widget->hwnd, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO parts{};
        // GetComboBoxInfo fails unless the size is filled in beforehand.
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(widget->hwnd, &parts));
        RECT box, list;
        GetWindowRect(widget->hwnd, &box);
        GetWindowRect(parts.hwndList, &list);
        // The open list is a window of its own, so both edges are taken in screen coordinates. One
        // pixel of difference is allowed.
        EXPECT_NEAR(list.bottom - box.top, kDroppedComboHeight, 1);
        SendMessageW(widget->hwnd, CB_SHOWDROPDOWN, FALSE, 0);
      }
    }
  }
  // Fixed figures, because the comparisons above follow the design and would not notice a change
  // in it.
  EXPECT_EQ(ClientWidth(MainWindowDesign()), 264);
  EXPECT_EQ(ClientHeight(MainWindowDesign()), 207);
}

TEST(Win32WindowTest, TitlesCaptionsAndListsReadBackAsDesigned) {
  // AnsiText reads through the ANSI code page, while the designs hold GBK. Under another page the
  // comparisons below would fail for that reason alone, so the test stops here.
  ASSERT_EQ(GetACP(), 936u);
  for (const auto& [what, design] : kDesigns) {
    SCOPED_TRACE(what);
    WindowPtr window = BuildWindow(design);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AnsiText(window->hwnd), design.title);
    for (const ControlDesign& control : design.controls) {
      SCOPED_TRACE(control.name);
      const HWND hwnd = window->Control(control.name)->hwnd;
      EXPECT_EQ(AnsiText(hwnd), control.text);
      if (control.list) {
        const NumberList& list = *control.list;
        // Both ends count: 1 to 12 gives 12 items, or 13 with a leading empty one.
        const int items = list.last - list.first + 1 + (list.leadingEmptyItem ? 1 : 0);
        EXPECT_EQ(SendMessageW(hwnd, CB_GETCOUNT, 0, 0), items);
        // CB_ERR means that no item is selected in a newly built window.
        EXPECT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), CB_ERR);
      }
    }
  }
}

TEST(Win32WindowTest, TabVisitsTheFocusableControlsInTheirOrder) {
  auto window = MainWindow::Build();
  ASSERT_NE(window, nullptr);
  TopLevelWindow& top = window->Widget();
  ShowWindow(top.hwnd, SW_SHOW);
  SetForegroundWindow(top.hwnd);
  HandlePendingMessages();
  std::vector<std::string> expected;
  for (const ControlDesign& control : MainWindowDesign().controls) {
    if (control.takesFocus) expected.push_back(control.name);
  }
  // Guards the loop below: with an empty list it would press no key and prove nothing.
  ASSERT_EQ(expected.size(), 17u);
  SetFocus(top.Control(expected.front().c_str())->hwnd);
  std::vector<std::string> visited{FocusedControl(top)};
  // As many Tabs as there are controls: 17 presses give 18 entries with the starting one, and the
  // last must be the first control again.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    PressKey(VK_TAB);
    visited.push_back(FocusedControl(top));
  }
  expected.push_back(expected.front());  // and round again
  EXPECT_EQ(visited, expected);
}

TEST(Win32WindowTest, EscEndsTheMainWindowsLoopUnlessItClosesAnOpenList) {
  auto window = MainWindow::Build();
  ASSERT_NE(window, nullptr);
  TopLevelWindow& top = window->Widget();
  // Closing the window has to end the loop, and the 0 posted here is what RunMessageLoop is
  // expected to return.
  OnWindowClosing(top, [] { PostQuitMessage(0); });
  ShowWindow(top.hwnd, SW_SHOW);
  SetForegroundWindow(top.hwnd);
  HWND box = top.Control("组合框2")->hwnd;
  SetFocus(box);
  SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
  HandlePendingMessages();
  ASSERT_TRUE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0));
  // With the list open, Esc may close the list alone. The window must still exist for the second
  // Esc.
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0));
  ASSERT_TRUE(IsWindow(top.hwnd)) << "the Esc that closed the list closed the window";

  // Started just before the loop that would otherwise run forever if Esc did not close the window.
  const Watchdog watchdog;
  // Posted without PressKey, whose own message handling would use up the key, and the quit message
  // with it, before RunMessageLoop starts.
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(RunMessageLoop(), 0);
  // The window object outlives its native window and shows the destruction by a null handle.
  EXPECT_EQ(top.hwnd, nullptr);
}

TEST(Win32WindowTest, EscClosesTheHelpAndAboutWindows) {
  for (const auto& [what, design] : {kDesigns[1], kDesigns[2]}) {
    SCOPED_TRACE(what);
    const Watchdog watchdog;
    HWND opened = nullptr;
    // OpenModal comes back once the window has closed, so Esc is posted from its callback and
    // handled in the modal loop.
    EXPECT_TRUE(OpenModal(design, [&](TopLevelWindow& window) {
      // The handle is kept outside the callback, so it can be tested after the window is gone.
      opened = window.hwnd;
      PostMessageW(window.hwnd, WM_KEYDOWN, VK_ESCAPE, 1);
    }));
    EXPECT_FALSE(IsWindow(opened));
  }
}

}  // namespace
