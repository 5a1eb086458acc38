#pragma once
// The balloon's window: borderless, above all other windows, not in the taskbar, never taking the
// activation, shaped to the balloon and its shadow. A child of the window it belongs to, so that
// it goes with that window.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "balloon/balloon_grid.h"

class BalloonWindow : public QWidget {
 public:
  explicit BalloonWindow(QWidget* owner);
  // Makes the window on the display ahead of its first balloon, which then shows at once.
  // (Asking for its window id instead would give every control of the owner a native window.)
  void MakeReady() { create(); }

  // Puts the layer (premultiplied ARGB, `ratio` device pixels to the logical pixel) up at once
  // with its top-left corner at `where` on the screen. Where a compositing manager runs, the
  // window is translucent; elsewhere the layer is laid over a copy of what the screen shows
  // beneath it now.
  void PutUp(const balloon::Grid<std::uint32_t>& layer, double ratio, QPoint where);
  // Takes the balloon down at once.
  void TakeDown();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage CopyOfScreenBeneath(QRect area, QSize pixels, double ratio) const;

  QImage picture_;
  // What the screen showed beneath the balloon when it came up. Until the event loop runs again
  // after the balloon has been taken down, the program has not repainted that area, and this
  // copy, not the screen, holds what lies there.
  QImage beneath_;
  QRect beneathArea_;
  bool beneathStillOwed_ = false;
};
