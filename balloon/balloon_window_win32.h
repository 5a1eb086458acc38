#pragma once
// The balloon's window: a layered pop-up above all other windows, not in the taskbar, never taking
// the activation, showing the balloon's layer with its per-pixel opacity. Owned by the window it
// belongs to, so that it goes with that window. It takes itself down when its time runs out or
// when the program loses the activation to another program.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

class BalloonWindow {
 public:
  // `tookItselfDown` runs whenever a balloon that is up goes for a reason of the window's own:
  // its time ran out, the program lost the activation, or the owner (and with it this window)
  // was destroyed.
  BalloonWindow(HWND owner, std::function<void()> tookItselfDown);
  ~BalloonWindow();
  BalloonWindow(const BalloonWindow&) = delete;
  BalloonWindow& operator=(const BalloonWindow&) = delete;

  // Puts the layer (premultiplied 0xAARRGGBB) up at once, its top-left corner at `where` on the
  // screen, without activating anything. With `hideAfterMs` above 0, it takes itself down after
  // that many milliseconds.
  void PutUp(const balloon::Grid<std::uint32_t>& layer, balloon::Point where, int hideAfterMs);
  // Takes the balloon down at once; `tookItselfDown` does not run.
  void TakeDown();

  bool IsUp() const { return up_; }
  // The window, until its owner is destroyed; null after.
  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  void WentByItself();

  HWND window_;
  bool up_ = false;
  std::function<void()> tookItselfDown_;
};
