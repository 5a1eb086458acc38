// Draws the program's icon, a red alarm clock with two bells, as one 48 x 48 picture in 24-bit
// colour, and writes it as PNG to the path given.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QImage icon(kSize, kSize, QImage::Format_RGB888);
  icon.fill(kBackground);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawBells(painter);
  DrawLegs(painter);
  DrawFace(painter);
  painter.end();
  return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
