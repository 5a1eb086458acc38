/*
 * Shows a drawn balloon layer in a Qt window, translucent where the screen is composited and
 * otherwise blended over a grabbed copy of the screen. PutUp prepares the picture, the mask and
 * the geometry before showing the window, and paintEvent only copies the picture out. TakeDown
 * leaves the old copy marked as valid until the event loop runs again, so that a balloon put up
 * straight afterwards does not grab the remains of the last one.
 */
#include "balloon/balloon_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <vector>

#include "balloon/balloon_layer.h"
#include "balloon/screen_compositing.h"

namespace {

QImage ImageOf(const balloon::Grid<std::uint32_t>& grid, QImage::Format format, double ratio) {
  // A QImage built on foreign memory does not own it; copy() detaches the picture from the grid,
  // which may go before the next paint.
  QImage image = QImage(reinterpret_cast<const uchar*>(grid.cells.data()), grid.width, grid.height,
                        grid.width * 4, format)
                     .copy();
  image.setDevicePixelRatio(ratio);
  return image;
}

balloon::Grid<std::uint32_t> GridOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  balloon::Grid<std::uint32_t> grid(rgb.width(), rgb.height());
  for (int y = 0; y < grid.height; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::copy(line, line + grid.width, &grid(0, y));
  }
  return grid;
}

// The window's shape in logical pixels: every logical pixel that a covered device pixel touches.
QRegion Shape(const balloon::Grid<std::uint32_t>& layer, double ratio) {
  // Rounding outwards keeps partly covered pixels. At ratio 1.5 a run from 4 to a Right() of 7
  // gives floor(2.67) = 2 and ceil(4.67) = 5; QRect's corner is inclusive, hence the 1 taken off,
  // and pixels 2 to 4 remain.
  auto down = [ratio](int device) { return static_cast<int>(std::floor(device / ratio)); };
  auto up = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
  std::vector<QRect> rects;
  for (const balloon::Box& run : balloon::CoveredRuns(layer)) {
    rects.push_back(
        QRect(QPoint(down(run.x), down(run.y)), QPoint(up(run.Right()) - 1, up(run.Bottom()) - 1)));
  }
  QRegion shape;
  shape.setRects(rects.data(), static_cast<int>(rects.size()));
  return shape;
}

}  // namespace

BalloonWindow::BalloonWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::NoFocus);
}

void BalloonWindow::PutUp(const balloon::Grid<std::uint32_t>& layer, double ratio, QPoint where) {
  const QSize pixels(layer.width, layer.height);
  const QRect area(where, (QSizeF(pixels) / ratio).toSize());
  if (ScreenIsComposited()) {
    picture_ = ImageOf(layer, QImage::Format_ARGB32_Premultiplied, ratio);
    beneath_ = QImage();
  } else {
    // Must come before the fields below are set: the copy still reads the previous balloon's
    // beneath_, beneathArea_ and beneathStillOwed_.
    beneath_ = CopyOfScreenBeneath(area, pixels, ratio);
    picture_ = ImageOf(balloon::LaidOver(layer, GridOf(beneath_)), QImage::Format_RGB32, ratio);
  }
  beneathArea_ = area;
  beneathStillOwed_ = false;
  setMask(Shape(layer, ratio));
  setGeometry(area);
  show();
  // show() does nothing for a window already visible, so a replaced picture needs its own repaint.
  update();
}

void BalloonWindow::TakeDown() {
  if (!isVisible()) return;
  hide();
  if (beneath_.isNull()) return;
  beneathStillOwed_ = true;
  // A timer of 0 fires once control is back in the event loop; with this window as its context, it
  // is dropped if the window goes first.
  QTimer::singleShot(0, this, [this] { beneathStillOwed_ = false; });
}

QImage BalloonWindow::CopyOfScreenBeneath(QRect area, QSize pixels, double ratio) const {
  QImage copy(pixels, QImage::Format_RGB32);
  copy.setDevicePixelRatio(ratio);
  // Whatever the grab does not cover stays black.
  copy.fill(Qt::black);
  QPainter painter(&copy);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // A screen is grabbed in its own coordinates, which start at its place on the desktop.
    const QPoint at = area.topLeft() - screen->geometry().topLeft();
    painter.drawPixmap(0, 0, screen->grabWindow(0, at.x(), at.y(), area.width(), area.height()));
  }
  // Lays the saved pixels over the grab at their old place: an old area at (100, 100) and a new
  // one at (90, 95) put them at (10, 5).
  if (beneathStillOwed_) painter.drawImage(beneathArea_.topLeft() - area.topLeft(), beneath_);
  return copy;
}

void BalloonWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Replaces the window's pixels, opacity included, instead of blending with what is there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture_);
}
