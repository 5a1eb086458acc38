// Draws the program's icon, a red alarm clock with two bells, designed on a 48 x 48 grid, and
// writes it to the path given: as SVG when the path ends in ".svg", as a Windows icon file of
// 16, 32, 48 and 256 pixels when it ends in ".ico", else as a PNG picture in 24-bit colour,
// 48 x 48 pixels or as many as given.
// Usage: draw_icon PATH [PIXELS]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "tools/windows_icon_file.h"

namespace {

constexpr int kSize = 48;
const QColor kBackground(240, 240, 240);
const QColor kBody(214, 38, 38);
const QColor kBodyDark(150, 20, 20);
const QColor kFace(255, 253, 240);
const QColor kHands(40, 40, 40);

void DrawBells(QPainter& p) {
  p.setPen(QPen(kBodyDark, 1.5));
  p.setBrush(kBody);
  p.drawPie(QRectF(3, 3, 16, 16), 45 * 16, 180 * 16);
  p.drawPie(QRectF(29, 3, 16, 16), -45 * 16, 180 * 16);
  p.setPen(QPen(kBodyDark, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 5), QPointF(24, 8));
}

void DrawLegs(QPainter& p) {
  p.setPen(QPen(kBodyDark, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 38), QPointF(8, 45));
  p.drawLine(QPointF(35, 38), QPointF(40, 45));
}

void DrawFace(QPainter& p) {
  const QRectF face(7, 8, 34, 34);
  p.setPen(QPen(kBodyDark, 1));
  p.setBrush(kBody);
  p.drawEllipse(face);
  p.setBrush(kFace);
  p.drawEllipse(face.adjusted(4, 4, -4, -4));
  p.setPen(QPen(kHands, 1.5, Qt::SolidLine, Qt::RoundCap));
  const QPointF centre = face.center();
  for (int hour = 0; hour < 12; hour += 3) {
    p.save();
    p.translate(centre);
    p.rotate(hour * 30);
    p.drawLine(QPointF(0, -11), QPointF(0, -9));
    p.restore();
  }
  p.setPen(QPen(kHands, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(0, -9));
  p.drawLine(centre, centre + QPointF(6, 4));
  p.setBrush(kHands);
  p.drawEllipse(centre, 1.5, 1.5);
}

// Paints the icon on a square device `pixels` wide; false when the device cannot be painted on.
bool DrawIcon(QPaintDevice& device, int pixels) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(qreal(pixels) / kSize, qreal(pixels) / kSize);
  painter.fillRect(QRectF(0, 0, kSize, kSize), kBackground);
  DrawBells(painter);
  DrawLegs(painter);
  DrawFace(painter);
  return painter.end();
}

bool WriteSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSize, kSize));
  svg.setViewBox(QRect(0, 0, kSize, kSize));
  svg.setTitle(QStringLiteral("zorvek-alarm-clock"));
  return DrawIcon(svg, kSize);
}

// The icon drawn `pixels` wide; a null image when it cannot be drawn.
QImage Picture(int pixels) {
  QImage icon(pixels, pixels, QImage::Format_RGB888);
  return DrawIcon(icon, pixels) ? icon : QImage();
}

bool WritePng(const QString& path, int pixels) {
  const QImage icon = Picture(pixels);
  return !icon.isNull() && icon.save(path, "PNG");
}

bool WriteWindowsIcon(const QString& path) {
  std::vector<QImage> pictures;
  for (int pixels : {16, 32, 48, 256}) pictures.push_back(Picture(pixels));
  const QByteArray file = WindowsIconFile(pictures);
  QFile out(path);
  return !file.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(file) == file.size() &&
         out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);
  if (path.endsWith(QStringLiteral(".svg"))) return argc == 2 && WriteSvg(path) ? 0 : 1;
  if (path.endsWith(QStringLiteral(".ico"))) return argc == 2 && WriteWindowsIcon(path) ? 0 : 1;
  const int pixels = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt() : kSize;
  if (pixels <= 0) return 2;
  return WritePng(path, pixels) ? 0 : 1;
}
