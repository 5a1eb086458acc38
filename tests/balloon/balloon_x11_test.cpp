// The balloon on a real X server (a private Xvfb), with and without a compositing manager:
// what the screen shows, the activation it leaves alone, and real input and focus changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "alarm/main_window.h"
#include "balloon/balloon_tip.h"
#include "balloon/screen_compositing.h"
#include "tests/balloon/balloon_on_screen.h"
#include "tests/balloon/child_process.h"
#include "tests/balloon/x_server_environment.h"
#include "tests/ui/wait_until.h"
#include "texts/system_texts.h"

#include <X11/Xlib.h>
#include "ui/top_level_window_qt.h"
#include "balloon/balloon_window.h"

namespace {

// Another program's window, on a connection of its own, that can take the input focus.
class OtherProgram {
 public:
  // XSync waits until the server has handled the requests. The window must be viewable by the time
  // TakeFocus() names it, or the server refuses the focus.
  OtherProgram() : display_(XOpenDisplay(nullptr)) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 100, 100, 0, 0, 0);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  // Closing the connection also destroys the window made on it; if that window had the focus, it
  // reverts to the parent.
  ~OtherProgram() { XCloseDisplay(display_); }
  // On return the server has moved the focus, but Qt hears of it on its own connection, through
  // its event loop. Cases therefore wait for the effect.
  void TakeFocus() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  // `revert` is filled in only because the call demands it.
  Window FocusedWindow() {
    Window focus;
    int revert;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
  }

 private:
  Display* display_;
  Window window_;
};

// Blocks until xdotool has ended. The input still has to come through Qt's event queue, so callers
// run the loop before they look.
void Xdotool(const QStringList& arguments) { QProcess::execute(QStringLiteral("xdotool"), arguments); }

}  // namespace

// Lays the main window and the balloon over a backdrop of known colour, so that the pixels the
// screen should show can be worked out. Cases compare them with the real screen, where 0 means
// that no pixel is wrong.
class BalloonOnX11 : public testing::Test {
 protected:
  void SetUp() override {
    // The backdrop comes up first, so that the main window is the last to be activated.
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
    window->Widget().show();
    window->Widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
    tip = std::make_unique<BalloonTip>(window->Widget());
    // Lets late focus and activation events pass before a balloon is up that they could take down.
    QTest::qWait(100);
  }

  bool Shown() const { return tip->Balloon().has_value() && tip->Window()->isVisible(); }

  // Waits until the screen shows the balloon over `under`; the pixels still wrong then.
  int WaitForScreen(QColor under) const { return WaitForBalloonOnScreen(tip->Balloon()->placement, under); }

  Backdrop backdrop;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<BalloonTip> tip;
};

TEST_F(BalloonOnX11, PlainScreenShowsItBlendedOverTheScreenBeneath) {
  // Blending with a copy of the screen is needed only without a compositing manager, so the case
  // would prove nothing with one.
  ASSERT_FALSE(ScreenIsComposited());
  tip->ShowBalloon(964, 748, texts::时间到了, -1, true);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
  const balloon::Box& place = tip->Balloon()->placement.window;
  // The edge lies 16 pixels right of the anchor: 964 + 16 = 980. The shadow reaches 5 further and
  // is not part of this box.
  EXPECT_EQ(place.Right(), 980);
  // The body's fill: red towards the top left, blue towards the bottom right.
  const QImage screen = ScreenShot();
  const QColor topLeft = screen.pixelColor(place.x + 4, place.y + 4);
  const QColor bottomRight = screen.pixelColor(place.x + place.width - 5, place.y + 36);
  EXPECT_GT(topLeft.red(), 200);
  EXPECT_LT(topLeft.blue(), 60);
  EXPECT_GT(bottomRight.blue(), 200);
  EXPECT_LT(bottomRight.red(), 60);
  // The main window keeps the activation and the input focus.
  EXPECT_EQ(QGuiApplication::focusWindow(), window->Widget().windowHandle());
  // Asks the X server itself, not Qt. The temporary program maps a window but never takes the
  // focus.
  EXPECT_EQ(OtherProgram().FocusedWindow(), window->Widget().winId());
}

// At 90 % opacity a channel of 100 over grey 200 gives 90 + 20 = 110. Blended over its predecessor
// it would give 90 + 11 = 101, so leftovers show up as wrong pixels. The last balloon is shifted
// by (10, 5) and overlaps the old one only in part.
TEST_F(BalloonOnX11, ReplacedBalloonIsBlendedOverTheScreenNotOverItsPredecessor) {
  tip->ShowBalloon(200, 650, texts::时间到了, -1, true);
  ASSERT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
  tip->ShowBalloon(200, 650, texts::时间到了, -1, true);
  EXPECT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
  tip->ShowBalloon(210, 655, texts::时间到了, -1, true);
  EXPECT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
}

TEST_F(BalloonOnX11, PartlyOffTheScreenTheRestIsBlendedInPlace) {
  // One anchor lies close to the bottom-right corner, the other beyond the left edge. The second
  // balloon replaces the first.
  for (const QPoint anchor : {QPoint(1020, 766), QPoint(-5, 400)}) {
    tip->ShowBalloon(anchor.x(), anchor.y(), texts::时间到了, -1, true);
    EXPECT_EQ(WaitForScreen(QColor(200, 200, 200)), 0) << anchor.x();
  }
}

TEST_F(BalloonOnX11, CompositedScreenShowsItTranslucent) {
  ChildProcess compositor({"xcompmgr"});
  // The compositing manager needs time to start and announce itself; a balloon shown earlier would
  // be drawn for a plain screen.
  ASSERT_TRUE(WaitUntil([&] { return ScreenIsComposited(); }, 5000));
  tip->ShowBalloon(964, 748, texts::时间到了, -1, true);
  EXPECT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
  // What lies beneath shows through as it changes.
  backdrop.SetColour(QColor(40, 80, 160));
  // The balloon is not shown again, so a blend with a copy of the old grey would fail here; only
  // real translucency follows the new colour.
  EXPECT_EQ(WaitForScreen(QColor(40, 80, 160)), 0);
  // The compositor is a local and ends before the fixture's component, so the balloon is taken
  // down while the screen is still composited.
  tip->HideBalloon();
}

TEST_F(BalloonOnX11, RealClickOnTheBalloonHidesItAndMovingOverItDoesNot) {
  tip->ShowBalloon(200, 650, texts::时间到了, -1, false);
  ASSERT_EQ(WaitForScreen(QColor(200, 200, 200)), 0);
  const balloon::Box& place = tip->Balloon()->placement.window;
  const QString x = QString::number(place.x + 60), y = QString::number(place.y + 20);
  // The second, relative move happens with the pointer already on the balloon, so both entering it
  // and moving within it are tried.
  Xdotool({"mousemove", x, y, "mousemove_relative", "5", "5"});
  QTest::qWait(300);
  EXPECT_TRUE(Shown());
  Xdotool({"click", "1"});
  EXPECT_TRUE(WaitUntil([&] { return !Shown(); }, 3000));
}

TEST_F(BalloonOnX11, AnotherProgramTakingTheFocusHidesItButNotOneAlreadyActive) {
  OtherProgram other;
  tip->ShowBalloon(200, 650, texts::时间到了, -1, false);
  ASSERT_TRUE(Shown());
  other.TakeFocus();
  EXPECT_TRUE(WaitUntil([&] { return !Shown(); }, 3000));

  // With the activation already elsewhere there is none to lose, so this balloon stays. It also
  // stays when the main window gets the activation back, and goes only at the next loss.
  tip->ShowBalloon(200, 650, texts::时间到了, -1, false);  // while the other program is active
  QTest::qWait(500);
  EXPECT_TRUE(Shown());
  window->Widget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
  EXPECT_TRUE(Shown());
  other.TakeFocus();
  EXPECT_TRUE(WaitUntil([&] { return !Shown(); }, 3000));
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of the arguments by now. GoogleTest owns the
  // environment and deletes it, and sets it up before the first case runs.
  testing::AddGlobalTestEnvironment(new XServerEnvironment(argc, argv));
  return RUN_ALL_TESTS();
}
