#pragma once
// The balloon component's cases that read the same on every platform. Included after a fixture
// BalloonTipTest that gives: Make(settings) (a fresh component whose closed notifications count
// in `closed`), Show(autoHide) (the alarm's text at 400,300), Shown(), RunFor(ms) (the event loop
// for that long) and GoesDownWithin(ms) (runs it until the balloon is down, noting the time in
// `wentDownAt`, then a while longer, so that a second notification would be counted).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "balloon/balloon_settings.h"

inline balloon::Settings HidingAfter(int milliseconds) {
  balloon::Settings settings = balloon::k气球提示框1;
  settings.autoHideMs = milliseconds;
  return settings;
}

// The least time a balloon asked to hide itself after MILLISECONDS can be seen up: Qt's coarse
// timers run out up to 5 % early, and Win32's count in the system's ticks of up to 16 ms.
inline long long LeastTimeUp(int milliseconds) { return milliseconds - milliseconds / 20 - 16; }

inline long long MillisecondsBetween(std::chrono::steady_clock::time_point from,
                                     std::chrono::steady_clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// Each balloon's time is measured from just before it is shown to when it is seen down, so a
// slow machine only makes it look longer.

TEST_F(BalloonTipTest, HidesItselfAfterTheAutoHideTimeOnlyWhenAsked) {
  Make(HidingAfter(500));
  Show(false);
  RunFor(900);
  EXPECT_TRUE(Shown());

  const auto shownAt = std::chrono::steady_clock::now();
  Show(true);
  EXPECT_EQ(closed, 1);  // the first balloon, replaced
  ASSERT_TRUE(GoesDownWithin(10000));
  EXPECT_GE(MillisecondsBetween(shownAt, wentDownAt), LeastTimeUp(500));
  EXPECT_EQ(closed, 2);
}

TEST_F(BalloonTipTest, NewBalloonReplacesTheShownOneAndRestartsTheTimer) {
  Make(HidingAfter(600));
  Show(true);
  // The first balloon's time runs on while the thread sleeps, but it cannot go down before the
  // second is asked for.
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  const auto replacedAt = std::chrono::steady_clock::now();
  tip->ShowBalloon(500, 500, "abc", -1, true);
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(tip->Balloon()->anchor, (balloon::Point{500, 500}));
  EXPECT_EQ(tip->Balloon()->text, "abc");
  ASSERT_TRUE(GoesDownWithin(10000));
  // The first balloon's timer would take it down 250 ms after the replacement.
  EXPECT_GE(MillisecondsBetween(replacedAt, wentDownAt), LeastTimeUp(600));
  EXPECT_EQ(closed, 2);
}

TEST_F(BalloonTipTest, AboutToShowHandlerCanChangeTheTextOrCancel) {
  std::vector<std::string> announced;
  tip->OnBalloonShowing([&](std::string& text, bool& cancel) {
    announced.push_back(text);
    if (text == "cancel me") cancel = true;
    if (text == "change me") text = "changed";
  });
  tip->ShowBalloon(400, 300, "cancel me", -1);
  EXPECT_FALSE(Shown());
  tip->ShowBalloon(400, 300, "change me", -1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(tip->Balloon()->text, "changed");
  tip->ShowBalloon(400, 300, "", -1);  // the shown one goes; an empty one never shows
  EXPECT_FALSE(Shown());
  EXPECT_EQ(announced, (std::vector<std::string>{"cancel me", "change me", ""}));
  EXPECT_EQ(closed, 1);
}
