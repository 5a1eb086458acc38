// The one-pixel frames of the main window's controls at the screen's scale (QT_SCALE_FACTOR, which
// the test is run under at 1, 1.5 and 2): each of the four sides stays one whole line of frame
// colour, whatever the device pixels a logical pixel falls on.
#include <QCheckBox>
#include <QImage>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "ui/flat_blue_style_qt.h"
#include "ui/theme.h"
#include "tests/alarm/main_window_fixture.h"
#include "ui/top_level_window_qt.h"

namespace {

bool IsFrameColour(QRgb pixel) {
  const FlatBlueColours colours;
  const QColor colour = QColor::fromRgb(pixel);
  return colour == colours.frame || colour == colours.focusFrame;
}

// Whether the line of device pixels from `from` for `length` steps of `step` is all frame colour.
bool WholeLine(const QImage& image, QPoint from, QPoint step, int length) {
  for (int i = 0; i < length; ++i) {
    const QPoint at = from + i * step;
    if (!image.rect().contains(at) || !IsFrameColour(image.pixel(at))) return false;
  }
  return true;
}

// The sides of the frame round `frame` (device pixels) that are not one whole line: for each side,
// some row or column within a logical pixel of the edge must be frame colour from end to end (the
// corners left out, where the sides meet).
QStringList BrokenSides(const QImage& image, QRect frame, double ratio) {
  const int reach = static_cast<int>(std::ceil(ratio));
  const int corner = reach + 1;
  const int across = frame.width() - 2 * corner, down = frame.height() - 2 * corner;
  struct Side {
    const char* name;
    QPoint edge, inwards, along;
    int length;
  };
  const Side sides[] = {
      {"top", {frame.left() + corner, frame.top()}, {0, 1}, {1, 0}, across},
      {"bottom", {frame.left() + corner, frame.bottom()}, {0, -1}, {1, 0}, across},
      {"left", {frame.left(), frame.top() + corner}, {1, 0}, {0, 1}, down},
      {"right", {frame.right(), frame.top() + corner}, {-1, 0}, {0, 1}, down},
  };
  QStringList broken;
  for (const Side& side : sides) {
    bool whole = false;
    for (int in = 0; in < reach && !whole; ++in)
      whole = WholeLine(image, side.edge + in * side.inwards, side.along, side.length);
    if (!whole) broken << side.name;
  }
  return broken;
}

QRect InDevicePixels(QRect logical, double ratio) {
  const QPoint topLeft(std::lround(logical.left() * ratio), std::lround(logical.top() * ratio));
  const QPoint end(std::lround((logical.right() + 1) * ratio), std::lround((logical.bottom() + 1) * ratio));
  return QRect(topLeft, end - QPoint(1, 1));
}

}  // namespace

class ControlFramesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    SwitchToThemedLook();
    MainWindowTest::SetUp();
    window->Widget().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
    ratio = window->Widget().devicePixelRatioF();
    // The whole window, as it goes to the screen: each control painted at its place, which at a
    // fractional scale can start between device pixels.
    screen = window->Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // A rectangle of `control` in device pixels of the window.
  QRect OnScreen(QWidget* control, QRect rect) {
    return InDevicePixels(rect.translated(control->mapTo(&window->Widget(), QPoint(0, 0))), ratio);
  }

  double ratio = 1;
  QImage screen;
};

TEST_F(ControlFramesTest, RunsAtTheScaleItWasGiven) {
  const double given =
      qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  EXPECT_DOUBLE_EQ(ratio, given);
}

TEST_F(ControlFramesTest, FramedControlsKeepEverySideWhole) {
  for (const char* name : {"组合框1", "组合框6", "进程组合框", "编辑框1", "按钮2", "按钮1"}) {
    SCOPED_TRACE(name);
    QWidget* control = Find<QWidget>(name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(BrokenSides(screen, OnScreen(control, control->rect()), ratio).join(' ').toStdString(), "")
        << "at " << ratio;
  }
}

TEST_F(ControlFramesTest, CheckBoxesKeepTheirBoxesWhole) {
  for (const char* name : {"重启x", "关机x", "关闭程序x", "闹铃x", "运行程序x"}) {
    SCOPED_TRACE(name);
    auto* box = Find<QCheckBox>(name);
    ASSERT_NE(box, nullptr);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    EXPECT_EQ(BrokenSides(screen, OnScreen(box, indicator), ratio).join(' ').toStdString(), "")
        << "at " << ratio;
  }
}
