// A desktop of two screens whose primary one does not start at the desktop's origin, on a private
// X server split into two monitors: the windows open centred on the primary screen, and the
// alarm's balloon stands at that screen's bottom-right corner, drawn over what lies beneath it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "alarm/help_about_designs.h"
#include "alarm/main_window.h"
#include "alarm/main_window_design.h"
#include "ui/modal_window.h"
#include "alarm/balloon_alarm_action.h"
#include "balloon/balloon_tip.h"
#include "tests/balloon/balloon_on_screen.h"
#include "tests/balloon/child_process.h"
#include "tests/balloon/x_server_environment.h"
#include "ui/top_level_window_qt.h"

namespace {

// The desktop, 2304 × 768: a screen at the origin, and right of it the primary screen, smaller
// and lower down.
const QRect kOtherScreen(0, 0, 1024, 768);
const QRect kPrimaryScreen(1024, 48, 1280, 720);

std::string Monitor(const char* name, QRect r, const char* output) {
  // Sizes in millimetres at 96 dots per inch.
  return std::string("xrandr --setmonitor ") + name + " " + std::to_string(r.width()) + "/" +
         std::to_string(r.width() * 254 / 960) + "x" + std::to_string(r.height()) + "/" +
         std::to_string(r.height() * 254 / 960) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y()) + " " + output;
}

// The primary monitor first, on no output of its own; then the other one takes the server's one
// output, which so no longer counts as a monitor of the whole screen.
void ArrangeTwoScreens() {
  ASSERT_EQ(std::system(Monitor("*primary", kPrimaryScreen, "none").c_str()), 0);
  ASSERT_EQ(std::system(Monitor("other", kOtherScreen, "screen").c_str()), 0);
}

// Where a window of the design's outer size opens centred on the primary screen.
QPoint CentredOnPrimary(const WindowDesign& design) {
  return kPrimaryScreen.topLeft() +
         QPoint((kPrimaryScreen.width() - design.outerWidth) / 2, (kPrimaryScreen.height() - design.outerHeight) / 2);
}

}  // namespace

class TwoScreens : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kPrimaryScreen);
  }
};

TEST_F(TwoScreens, WindowsOpenCentredOnThePrimaryScreen) {
  auto window = MainWindow::Build();
  ASSERT_NE(window, nullptr);
  window->Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
  EXPECT_EQ(window->Widget().pos(), CentredOnPrimary(MainWindowDesign()));
  EXPECT_EQ(window->Widget().screen(), QGuiApplication::primaryScreen());

  const std::pair<const char*, const WindowDesign*> modals[] = {{"Help", &HelpWindowDesign()},
                                                                {"About", &AboutWindowDesign()}};
  for (const auto& [name, design] : modals) {
    SCOPED_TRACE(name);
    QPoint seenAt;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      seenAt = modal->pos();
      modal->close();
    });
    EXPECT_TRUE(OpenModal(*design));
    EXPECT_EQ(seenAt, CentredOnPrimary(*design));
  }
}

TEST_F(TwoScreens, AlarmBalloonStandsAtThePrimaryScreensBottomRightCorner) {
  Backdrop backdrop;
  backdrop.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
  auto window = MainWindow::Build();
  window->Widget().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
  BalloonTip 气球提示框1(window->Widget());
  QTest::qWait(100);

  ShowAlarmBalloon(气球提示框1);
  ASSERT_TRUE(气球提示框1.Balloon().has_value());
  const BalloonTip::Shown& shown = *气球提示框1.Balloon();
  const QPoint corner = kPrimaryScreen.topLeft() + QPoint(kPrimaryScreen.width(), kPrimaryScreen.height());
  EXPECT_EQ(shown.anchor, (balloon::Point{corner.x() - 60, corner.y() - 20}));
  EXPECT_EQ(shown.placement.end, balloon::StemEnd::Right);
  EXPECT_EQ(shown.placement.window.Right(), corner.x() - 44);
  EXPECT_EQ(shown.placement.window.Bottom(), corner.y() - 20);
  EXPECT_EQ(WaitForBalloonOnScreen(shown.placement, QColor(200, 200, 200)), 0);
  气球提示框1.HideBalloon();
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new XServerEnvironment(argc, argv, "2304x768", ArrangeTwoScreens));
  return RUN_ALL_TESTS();
}
