// The balloon component on the Windows main window: showing, and each cause that takes a balloon
// down raising the closed notification once.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "alarm/main_window.h"
#include "balloon/balloon_tip.h"
#include "balloon/balloon_window_win32.h"
#include "tests/balloon/other_program_win32.h"
#include "tests/ui/run_messages_win32.h"
#include "tests/ui/settled_activation_win32.h"
#include "texts/system_texts.h"
#include "ui/widgets_win32.h"

// Tests the balloon component on the Win32 main window. Input is posted to the message queue, so a
// cause takes effect only when one of the helpers runs messages, and the checks come after that.
// Each case shows a balloon, posts or does something, runs messages and compares Shown() with the
// count in `closed`. The main window must hold the activation before a balloon goes up, since
// losing it is itself a cause.
class BalloonTipTest : public testing::Test {
 protected:
  void SetUp() override {
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
    ShowWindow(Main(), SW_SHOW);
    ASSERT_TRUE(Activate());
    Make(balloon::k气球提示框1);
  }

  // Reads the handle through `window`, so it must not be called after window.reset().
  HWND Main() { return window->Widget().hwnd; }
  HWND Control(const char* name) { return window->Widget().Control(name)->hwnd; }
  bool Activate() { return SettleActivation(Main()); }

  void Make(const balloon::Settings& settings) {
    tip = std::make_unique<BalloonTip>(window->Widget(), settings);
    // Zeroed after the assignment above, where a previous component ends and may still raise its
    // notification.
    closed = 0;
    tip->OnBalloonClosed([this] { ++closed; });
  }

  void Show(bool autoHide = false) {
    tip->ShowBalloon(400, 300, texts::时间到了, -1, autoHide);
    // Lets the messages that showing gives rise to be handled before a case goes on. An auto-hide
    // time is already running during these 50 ms.
    RunMessagesFor(50);
  }
  bool Shown() const { return tip->Balloon().has_value() && IsWindowVisible(tip->Window()->Handle()); }
  void RunFor(int milliseconds) { RunMessagesFor(milliseconds); }
  bool GoesDownWithin(int milliseconds) {
    const bool down = RunMessagesUntil([&] { return !Shown(); }, milliseconds);
    // Noted before the further 200 ms of messages, so that they do not count as time the balloon
    // was up.
    wentDownAt = std::chrono::steady_clock::now();
    RunMessagesFor(200);
    return down;
  }

  // Members are destroyed in reverse order, so the component declared next ends before its main
  // window unless a case resets the window itself.
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<BalloonTip> tip;
  int closed = 0;
  std::chrono::steady_clock::time_point wentDownAt;
};

TEST_F(BalloonTipTest, ShowsAtOnceAtItsPlaceWithoutTakingTheActivation) {
  Show();
  ASSERT_TRUE(Shown());
  const BalloonTip::Shown& shown = *tip->Balloon();
  EXPECT_EQ(shown.anchor, (balloon::Point{400, 300}));
  EXPECT_EQ(shown.text, texts::时间到了);
  EXPECT_FALSE(shown.hidesItself);
  RECT rect;
  GetWindowRect(tip->Window()->Handle(), &rect);
  EXPECT_EQ(rect.left, shown.placement.window.x);
  EXPECT_EQ(rect.top, shown.placement.window.y);
  // The window's corner plus the stem's tip inside the window must give back the anchor, (400,
  // 300).
  EXPECT_EQ(rect.left + shown.placement.tip.x, 400);
  EXPECT_EQ(rect.top + shown.placement.tip.y, 300);
  EXPECT_EQ(GetForegroundWindow(), Main());
  EXPECT_EQ(closed, 0);
}

TEST_F(BalloonTipTest, InputAnywhereInTheProgramOrLosingTheActivationHidesItOnce) {
  // Lives outside the lambda that fills it, because the other program must stay until the balloon
  // has been seen down. That cause comes last, as it takes the activation away.
  std::unique_ptr<OtherProgram> other;
  // In the system key's last argument, bit 29 says that Alt is held and the low 1 is the repeat
  // count. The wheel's turn goes in the high word of its first argument.
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"left click on a label", [&] { PostMessageW(Control("标签8"), WM_LBUTTONDOWN, MK_LBUTTON, 0); }},
      {"right click on a button", [&] { PostMessageW(Control("按钮2"), WM_RBUTTONDOWN, MK_RBUTTON, 0); }},
      {"click on the frame", [&] { PostMessageW(Main(), WM_NCLBUTTONDOWN, HTBORDER, 0); }},
      {"click on the balloon", [&] { PostMessageW(tip->Window()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0); }},
      {"wheel turn", [&] { PostMessageW(Control("编辑框1"), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); }},
      {"key press in an edit box", [&] { PostMessageW(Control("编辑框1"), WM_KEYDOWN, 'A', 1); }},
      {"system key", [&] { PostMessageW(Control("按钮2"), WM_SYSKEYDOWN, 'F', 1 | (1 << 29)); }},
      {"the program losing the activation", [&] {
         other = std::make_unique<OtherProgram>();
         other->Activate();
       }},
  };
  for (const auto& [name, cause] : causes) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Activate());
    Show();
    ASSERT_TRUE(Shown());
    cause();
    // The cause was only posted; this runs the messages that carry it out, then 200 ms more, so a
    // second notification would spoil the count of 1.
    EXPECT_TRUE(GoesDownWithin(2000));
    EXPECT_EQ(closed, 1);
    closed = 0;
  }
  // Input with no balloon up raises nothing.
  other.reset();
  ASSERT_TRUE(Activate());
  PostMessageW(Control("标签8"), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  RunMessagesFor(100);
  EXPECT_EQ(closed, 0);
}

TEST_F(BalloonTipTest, MouseMovesLeaveItUp) {
  Show();
  PostMessageW(tip->Window()->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(60, 20));
  PostMessageW(Control("标签8"), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  // A release without a press before it: only buttons going down count.
  PostMessageW(Control("标签8"), WM_LBUTTONUP, 0, 0);
  RunMessagesFor(200);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(closed, 0);
}

TEST_F(BalloonTipTest, GoesWithTheMainWindowAndShowsNothingAfter) {
  Show(true);
  // Kept beforehand, so that the old handle can be checked once the window is gone.
  HWND balloon = tip->Window()->Handle();
  window.reset();
  EXPECT_FALSE(IsWindow(balloon));
  EXPECT_FALSE(tip->Balloon().has_value());
  EXPECT_EQ(closed, 1);
  tip->ShowBalloon(400, 300, "after the end", -1, true);
  EXPECT_FALSE(tip->Balloon().has_value());
  // The balloon already went with the main window, so the component's own end must not report it
  // again.
  tip.reset();
  EXPECT_EQ(closed, 1);
}

TEST_F(BalloonTipTest, ComponentsEndTakesItsBalloonDownOnce) {
  Show();
  HWND balloon = tip->Window()->Handle();
  tip.reset();
  EXPECT_FALSE(IsWindow(balloon));
  EXPECT_EQ(closed, 1);
  // The component does not own the main window and must leave it standing.
  EXPECT_TRUE(IsWindow(Main()));
}

// The cases that read the same on every platform, on this fixture.
#include "tests/balloon/balloon_tip_cases.h"
