#include "balloon/balloon_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <vector>

#include "balloon/balloon_layer.h"
#include "balloon/screen_compositing.h"

namespace {

QImage ImageOf(const balloon::Grid<std::uint32_t>& grid, QImage::Format format) {
  return QImage(reinterpret_cast<const uchar*>(grid.cells.data()), grid.width, grid.height,
                grid.width * 4, format)
      .copy();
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

QRegion Shape(const balloon::Grid<std::uint32_t>& layer) {
  std::vector<QRect> rects;
  for (const balloon::Box& run : balloon::CoveredRuns(layer)) {
    rects.emplace_back(run.x, run.y, run.width, run.height);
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

void BalloonWindow::PutUp(const balloon::Grid<std::uint32_t>& layer, QPoint where) {
  const QRect area(where, QSize(layer.width, layer.height));
  if (ScreenIsComposited()) {
    picture_ = ImageOf(layer, QImage::Format_ARGB32_Premultiplied);
    beneath_ = QImage();
  } else {
    beneath_ = CopyOfScreenBeneath(area);
    picture_ = ImageOf(balloon::LaidOver(layer, GridOf(beneath_)), QImage::Format_RGB32);
  }
  beneathArea_ = area;
  beneathStillOwed_ = false;
  setMask(Shape(layer));
  setGeometry(area);
  show();
  update();
}

void BalloonWindow::TakeDown() {
  if (!isVisible()) return;
  hide();
  if (beneath_.isNull()) return;
  beneathStillOwed_ = true;
  QTimer::singleShot(0, this, [this] { beneathStillOwed_ = false; });
}

QImage BalloonWindow::CopyOfScreenBeneath(QRect area) const {
  QImage copy(area.size(), QImage::Format_RGB32);
  copy.fill(Qt::black);
  QPainter painter(&copy);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // A screen is grabbed in its own coordinates, which start at its place on the desktop.
    const QPoint at = area.topLeft() - screen->geometry().topLeft();
    painter.drawPixmap(0, 0, screen->grabWindow(0, at.x(), at.y(), area.width(), area.height()));
  }
  if (beneathStillOwed_) painter.drawImage(beneathArea_.topLeft() - area.topLeft(), beneath_);
  return copy;
}

void BalloonWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture_);
}
