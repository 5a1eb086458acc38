// The balloon at the screen's scale (QT_SCALE_FACTOR, which the test is run under at 1, 1.5 and
// 2): placed and sized in logical pixels as designed, its picture painted in device pixels, so
// that its border is a logical pixel wide and its text as sharp as the screen allows rather than
// a picture of one device pixel to the logical pixel, enlarged.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "balloon/balloon_tip.h"
#include "tests/alarm/main_window_fixture.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"
#include "balloon/balloon_window.h"

namespace {

int Lightness(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); }

// The 2 × 2 blocks of device pixels within `area` that hold both text and fill, told apart by
// their lightness: an enlarged picture has none, its blocks being one pixel each; sharp text has
// many along its strokes.
int BlocksOfTextAndFill(const QImage& image, QRect area) {
  int blocks = 0;
  for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left(); x + 1 <= area.right(); x += 2) {
      int darkest = 765, lightest = 0;
      for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        const int l = Lightness(image.pixel(x + d.x(), y + d.y()));
        darkest = std::min(darkest, l);
        lightest = std::max(lightest, l);
      }
      if (lightest - darkest > 150) ++blocks;
    }
  }
  return blocks;
}

}  // namespace

class BalloonScaleTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->Widget().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
    tip = std::make_unique<BalloonTip>(window->Widget());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    tip->ShowBalloon(screen.center().x(), screen.center().y(), texts::时间到了, -1);
    ASSERT_TRUE(tip->Balloon().has_value());
    ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    picture = tip->Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // A rectangle of the balloon window in logical pixels, as the picture's device pixels.
  QRect Device(const balloon::Box& box) const {
    const int left = std::lround(box.x * ratio), top = std::lround(box.y * ratio);
    return QRect(left, top, std::lround(box.Right() * ratio) - left, std::lround(box.Bottom() * ratio) - top);
  }

  std::unique_ptr<BalloonTip> tip;
  double ratio = 1;
  QImage picture;
};

TEST_F(BalloonScaleTest, TakesItsLogicalPlaceWithAPictureOfTheScreensDevicePixels) {
  const double given =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  EXPECT_DOUBLE_EQ(ratio, given);
  const balloon::Box& place = tip->Balloon()->placement.window;
  const QRect logical(place.x, place.y, place.width + 5, place.height + 3);
  EXPECT_EQ(tip->Window()->geometry(), logical);
  EXPECT_EQ(picture.size(), (QSizeF(logical.size()) * ratio).toSize());
}

TEST_F(BalloonScaleTest, ItsBorderIsALogicalPixelWide) {
  const balloon::Layout& layout = tip->Balloon()->placement;
  const QRect body = Device(layout.body);
  const int border = std::max(1, static_cast<int>(std::lround(ratio)));
  // Down the middle of the body from its top edge: the border's rows, then the fill.
  const int x = body.center().x();
  for (int y = body.top(); y < body.top() + border; ++y)
    EXPECT_LT(Lightness(picture.pixel(x, y)), 100) << "row " << y;
  EXPECT_GT(Lightness(picture.pixel(x, body.top() + border)), 200);
}

TEST_F(BalloonScaleTest, ItsTextIsDrawnAtTheScreensResolution) {
  if (ratio < 2) GTEST_SKIP() << "only a whole number of device pixels to the logical pixel shows it";
  const balloon::Layout& layout = tip->Balloon()->placement;
  const balloon::Box text = {layout.body.x + 12, layout.body.y + 12, layout.body.width - 24,
                             layout.body.height - 24};
  EXPECT_GT(BlocksOfTextAndFill(picture, Device(text)), 20);
}
