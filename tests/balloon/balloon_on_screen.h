#pragma once
// What an X server's screen shows of a balloon: a backdrop of one colour over the whole desktop,
// a copy of the desktop, and the pixels of a balloon's outline and shadow that are not as they
// must be over that backdrop.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include "balloon/balloon_layer.h"
#include "balloon/balloon_outline.h"
#include "balloon/balloon_pixel.h"
#include "balloon/balloon_settings.h"
#include "balloon/balloon_shadow.h"

// A window of one colour over the whole desktop, beneath everything else.
class Backdrop : public QWidget {
 public:
  Backdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setGeometry(QGuiApplication::primaryScreen()->virtualGeometry());
  }
  void SetColour(QColor colour) {
    colour_ = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

 private:
  QColor colour_{200, 200, 200};
};

// The whole desktop, every screen of it, with its pixels at their desktop coordinates. (A screen
// is grabbed in its own coordinates, which start at its place on the desktop.)
inline QImage ScreenShot() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desktop = screen->virtualGeometry();
  const QPoint at = desktop.topLeft() - screen->geometry().topLeft();
  return screen->grabWindow(0, at.x(), at.y(), desktop.width(), desktop.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the balloon's window and shadow that differ from what they must show over a
// backdrop of `under`: everything but the fill and the text, which carry the random grain.
inline int WrongBalloonPixels(const QImage& screen, const balloon::Layout& l, QColor under) {
  balloon::Picture p;
  p.outline = balloon::OutlineMask(l, balloon::k气球提示框1);
  p.shadow = balloon::ShadowMask(p.outline, balloon::k气球提示框1);
  p.colours = balloon::Grid<std::uint32_t>(l.window.width, l.window.height);
  const auto layer = balloon::LaidOver(
      balloon::TranslucentLayer(p, balloon::k气球提示框1),
      balloon::Grid<std::uint32_t>(p.shadow.width, p.shadow.height, under.rgb()));
  int wrong = 0;
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      if (p.outline.Contains(x, y) && p.outline(x, y) && !balloon::OnBorder(p.outline, x, y)) continue;
      if (!screen.valid(l.window.x + x, l.window.y + y)) continue;
      const QRgb seen = screen.pixel(l.window.x + x, l.window.y + y);
      const std::uint32_t want = layer(x, y);
      if (std::abs(qRed(seen) - balloon::RedOf(want)) > 1 || std::abs(qGreen(seen) - balloon::GreenOf(want)) > 1 ||
          std::abs(qBlue(seen) - balloon::BlueOf(want)) > 1) {
        ++wrong;
      }
    }
  }
  return wrong;
}

// Waits until the screen shows the balloon over `under`; the pixels still wrong then.
inline int WaitForBalloonOnScreen(const balloon::Layout& l, QColor under) {
  QElapsedTimer waited;
  waited.start();
  int wrong;
  do {
    QTest::qWait(20);
    wrong = WrongBalloonPixels(ScreenShot(), l, under);
  } while (wrong != 0 && waited.elapsed() < 5000);
  return wrong;
}
