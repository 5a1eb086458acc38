/*
 * Measures the balloon's text and paints the finished balloon with Qt. The body is painted first
 * in device pixels, the text goes over its colours, and the translucent layer is made last from
 * the result. Measuring and drawing share one font and one set of flags, so the measured size fits
 * the drawn text.
 */
#include "balloon/balloon_drawing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "ui/fonts_qt.h"
#include "balloon/balloon_layer.h"
#include "balloon/balloon_picture.h"
#include "balloon/balloon_scaling.h"

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Points become pixels at the primary screen's logical resolution.
int PixelsForPoints(int points) {
  // Without a primary screen 96 dpi is assumed, where 9 points give 12 pixels.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return static_cast<int>(std::lround(points * dpi / 72.0));
}

// The text in logical pixels `where`, over colours painted in device pixels.
void DrawText(balloon::Grid<std::uint32_t>& colours, double ratio, balloon::Box where, const QString& text,
              const balloon::Settings& s) {
  // The image wraps the grid's own cells without copying, so painting changes the grid directly.
  // Rows are four bytes per cell with no padding, and the grid must outlive the image.
  QImage image(reinterpret_cast<uchar*>(colours.cells.data()), colours.width, colours.height,
               colours.width * 4, QImage::Format_RGB32);
  // Lets the painter take logical coordinates: at ratio 2, x = 10 lands on device pixel 20.
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  painter.setFont(BalloonFont(s));
  painter.setPen(QColor(s.textColour.red, s.textColour.green, s.textColour.blue));
  painter.drawText(QRect(where.x, where.y, where.width, where.height), kTextFlags, text);
}

}  // namespace

QFont BalloonFont(const balloon::Settings& s) {
  QFont font = DesignFont({s.textFace, PixelsForPoints(s.textPoints)});
  // Qt tries the families in order, so the fallback serves when the first face is missing.
  font.setFamilies({Utf8(s.textFace), Utf8(s.textFallbackFace)});
  return font;
}

balloon::Size MeasureBalloonText(const QString& text, const balloon::Settings& s) {
  // The flags include no word wrap, so the large rectangle only gives room and does not shape the
  // lines.
  const QRect bounds = QFontMetrics(BalloonFont(s)).boundingRect(QRect(0, 0, 32767, 32767), kTextFlags, text);
  return {bounds.width(), bounds.height()};
}

balloon::Grid<std::uint32_t> DrawBalloon(const balloon::Layout& layout, const QString& text,
                                         const balloon::Settings& s, double ratio) {
  const balloon::Settings device = balloon::InDevicePixels(s, ratio);
  balloon::Picture picture =
      balloon::PaintBalloon(balloon::InDevicePixels(layout, ratio), device, balloon::RandomGrain());
  // Built from the unscaled layout and settings, because the painter applies the ratio itself;
  // device lengths here would be scaled twice.
  const balloon::Box textBox = {layout.body.x + s.textMarginX, layout.body.y + s.textMarginY,
                                layout.body.width - 2 * s.textMarginX,
                                layout.body.height - 2 * s.textMarginY};
  DrawText(picture.colours, ratio, textBox, text, s);
  return balloon::TranslucentLayer(picture, device);
}
