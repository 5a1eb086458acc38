// The balloon component on the main window: showing, and everything that takes a balloon down.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <functional>

#include "balloon/balloon_tip.h"
#include "tests/alarm/main_window_fixture.h"
#include "tests/ui/wait_until.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"
#include "balloon/balloon_window.h"

namespace {

// Tests the balloon component on the Qt main window. The fixture puts a component on the window it
// gets from MainWindowTest and counts closed notifications in `closed`; a case then shows a
// balloon, brings about one cause and compares Shown() with the count. Made-up events are
// delivered directly to the receiver, so their effect can be checked on the next line without
// running the event loop. Only the timed helpers run it.
void Send(QObject* to, QEvent&& event) { QApplication::sendEvent(to, &event); }

// `button` is passed twice, as the button that changed and as the buttons held, which is how a
// press reports itself.
QMouseEvent MouseEvent(QEvent::Type type, Qt::MouseButton button) {
  return QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, button, Qt::NoModifier);
}

// The angle is in eighths of a degree: 120 / 8 = 15 degrees, one notch of a usual wheel. The pixel
// distance stays empty.
QWheelEvent WheelTurn() {
  return QWheelEvent(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
}

}  // namespace

class BalloonTipTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ShowMainWindow();
    Make(balloon::k气球提示框1);
  }

  // Returns once the window is active or the wait has failed. A failed ASSERT_TRUE leaves only
  // this helper; the calling test runs on.
  void ShowMainWindow() {
    window->Widget().show();
    QApplication::setActiveWindow(&window->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
  }

  // A previous component ends at the assignment, and if its balloon is still up that raises a
  // closed notification. The count is therefore zeroed after the assignment, not before.
  void Make(const balloon::Settings& settings) {
    tip = std::make_unique<BalloonTip>(window->Widget(), settings);
    closed = 0;
    tip->OnBalloonClosed([this] { ++closed; });
  }

  void Show(bool autoHide = false) { tip->ShowBalloon(400, 300, texts::时间到了, -1, autoHide); }
  // The record is looked at first, so the window is asked only while there is a balloon. If either
  // is gone, the balloon counts as down.
  bool Shown() const { return tip->Balloon().has_value() && tip->Window()->isVisible(); }
  void RunFor(int milliseconds) { QTest::qWait(milliseconds); }
  bool GoesDownWithin(int milliseconds) {
    const bool down = WaitUntil([&] { return !Shown(); }, milliseconds);
    // Taken before the extra 200 ms, which would otherwise lengthen the measured time. It is also
    // set when the wait ran out, so it means something only if the result is true.
    wentDownAt = std::chrono::steady_clock::now();
    QTest::qWait(200);
    return down;
  }
  QWidget* Label() { return Find<QWidget>("标签8"); }

  std::unique_ptr<BalloonTip> tip;
  int closed = 0;
  std::chrono::steady_clock::time_point wentDownAt;
};

TEST_F(BalloonTipTest, ShowsAtOnceOnTopWithoutTakingTheActivation) {
  Show();
  ASSERT_TRUE(Shown());
  const BalloonTip::Shown& shown = *tip->Balloon();
  EXPECT_EQ(shown.anchor, (balloon::Point{400, 300}));
  EXPECT_EQ(shown.text, texts::时间到了);
  EXPECT_FALSE(shown.hidesItself);
  const balloon::Box& place = shown.placement.window;
  // The window is larger than the placement by the shadow's offset, 5 to the right and 3 down: a
  // 40 × 30 outline needs 45 × 33.
  EXPECT_EQ(tip->Window()->geometry(), QRect(place.x, place.y, place.width + 5, place.height + 3));

  QWidget* balloon = tip->Window();
  EXPECT_TRUE(balloon->isWindow());
  EXPECT_EQ(balloon->windowType(), Qt::ToolTip);  // borderless pop-up, not in the taskbar
  EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(balloon->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(QApplication::activeWindow(), &window->Widget());
  // Shaped: the body's rounded corner and the space beside the stem are not part of it.
  EXPECT_FALSE(balloon->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(balloon->mask().contains(QPoint(60, 20)));
  EXPECT_FALSE(balloon->mask().contains(QPoint(2, place.height - 2)));
}

// The program makes the component before its main window shows; the controls must stay
// drawn by the window itself rather than each getting a native window.
TEST_F(BalloonTipTest, MadeBeforeTheMainWindowShowsLeavesItsControlsWithoutNativeWindows) {
  // SetUp has already shown a window with a component on it, so both are made anew to get the
  // order this case is about. The component goes before the window it was made on.
  tip.reset();
  window = MainWindow::Build();
  Make(balloon::k气球提示框1);
  ShowMainWindow();
  Show();
  ASSERT_TRUE(Shown());
  for (const QWidget* control : window->Widget().findChildren<QWidget*>()) {
    // Top-level windows have a native window by right; only the controls inside are checked.
    if (control->isWindow()) continue;
    // internalWinId() only reports the native window. winId() would create one and so cause what
    // is being ruled out.
    EXPECT_EQ(control->internalWinId(), 0u) << control->objectName().toStdString();
  }
}

TEST_F(BalloonTipTest, InputAnywhereInTheProgramOrLosingTheActivationHidesIt) {
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"left click in the main window", [&] { QTest::mouseClick(Label(), Qt::LeftButton); }},
      {"right click in the main window", [&] { QTest::mouseClick(Label(), Qt::RightButton); }},
      {"middle button", [&] { QTest::mousePress(Label(), Qt::MiddleButton); }},
      {"double click", [&] { Send(Label(), MouseEvent(QEvent::MouseButtonDblClick, Qt::LeftButton)); }},
      {"click on the frame",
       [&] { Send(&window->Widget(), MouseEvent(QEvent::NonClientAreaMouseButtonPress, Qt::LeftButton)); }},
      {"click on the balloon", [&] { QTest::mouseClick(tip->Window(), Qt::LeftButton, {}, QPoint(60, 20)); }},
      {"wheel turn", [&] { Send(Label(), WheelTurn()); }},
      {"key press", [&] { QTest::keyClick(Find<QWidget>("编辑框1"), Qt::Key_A); }},
      {"system key", [&] { QTest::keyClick(Find<QWidget>("按钮2"), Qt::Key_F, Qt::AltModifier); }},
      {"a key a shortcut takes (Esc)", [&] { QTest::keyClick(Find<QWidget>("按钮2"), Qt::Key_Escape); }},
      {"the program losing the activation", [&] { Send(qApp, QEvent(QEvent::ApplicationDeactivate)); }},
  };
  // Each round starts with the main window active, the focus in the edit box and a fresh balloon,
  // so no cause depends on the one before. A click or key stroke is a press and a release, yet
  // must count once.
  for (const auto& [name, cause] : causes) {
    SCOPED_TRACE(name);
    ShowMainWindow();
    Find<QWidget>("编辑框1")->setFocus();
    Show();
    ASSERT_TRUE(Shown());
    cause();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
    closed = 0;
  }
}

TEST_F(BalloonTipTest, MouseMovesAndOtherButtonsLeaveItUp) {
  Show();
  QTest::mouseMove(tip->Window(), QPoint(60, 20));
  QTest::mouseMove(tip->Window(), QPoint(30, 10));
  QTest::mouseMove(Label(), QPoint(3, 3));
  // Left, right and middle presses take the balloon down; the back button stands for those that do
  // not.
  QTest::mousePress(Label(), Qt::BackButton);
  QTest::mouseRelease(Label(), Qt::BackButton);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(closed, 0);
}

TEST_F(BalloonTipTest, GoesWithTheMainWindow) {
  Show(true);
  // A QPointer turns null when its widget is destroyed, so the end of the window can be checked
  // without touching a dangling pointer.
  const QPointer<QWidget> balloon = tip->Window();
  window.reset();
  EXPECT_TRUE(balloon.isNull());
  EXPECT_FALSE(tip->Balloon().has_value());
  EXPECT_EQ(closed, 1);
  // The component outlives its main window here. Asking it for a balloon must then do nothing
  // rather than reach for the window that is gone.
  tip->ShowBalloon(400, 300, "after the end", -1, true);
  EXPECT_FALSE(tip->Balloon().has_value());
}

TEST_F(BalloonTipTest, ComponentsEndTakesItsWindowAndBalloonAlong) {
  Show();
  const QPointer<QWidget> balloon = tip->Window();
  int closedAtEnd = 0;
  // Counts in a local of its own, so the notification raised while the component is being
  // destroyed is checked by itself.
  tip->OnBalloonClosed([&] { ++closedAtEnd; });
  tip.reset();
  EXPECT_TRUE(balloon.isNull());
  EXPECT_EQ(closedAtEnd, 1);
}

// The cases that read the same on every platform, on this fixture.
#include "tests/balloon/balloon_tip_cases.h"
