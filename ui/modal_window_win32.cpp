#include "ui/modal_window.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "ui/message_loop_win32.h"
#include "ui/widgets_win32.h"
#include "ui/window_builder.h"

namespace {

// Disables the thread's other enabled top-level windows, and gives them back their input when
// it goes.
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND modal) : modal_(modal) {
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
  }
  ~OtherWindowsDisabled() {
    for (HWND window : disabled_) EnableWindow(window, TRUE);
  }

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* disabling = reinterpret_cast<OtherWindowsDisabled*>(self);
    if (window != disabling->modal_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabling->disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND modal_;
  std::vector<HWND> disabled_;
};

}  // namespace

bool OpenModal(const WindowDesign& design, const std::function<void(TopLevelWindow&)>& prepare) {
  WindowPtr window = BuildWindow(design);
  if (!window) return false;
  if (prepare) prepare(*window);
  ShowWindow(window->hwnd, SW_SHOW);
  std::optional<OtherWindowsDisabled> others(std::in_place, window->hwnd);
  bool open = true;
  // The other windows have their input back before this one goes, so that one of them takes the
  // activation from it.
  OnWindowClosing(*window, [&] {
    others.reset();
    open = false;
  });
  RunNestedLoop([&open] { return open; });
  return true;
}
