#pragma once
// The balloon component's cases that read the same on every platform. Included after a fixture
// BalloonTipTest that gives: Make(settings) (a fresh component whose closed notifications count
// in `closed`), Show(autoHide) (the alarm's text at 400,300), Shown(), RunFor(ms) (the event loop
// for that long) and GoesDownWithin(ms) (runs it until the balloon is down, then a while longer,
// so that a second notification would be counted).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balloon/balloon_settings.h"

inline balloon::Settings HidingAfter(int milliseconds) {
  balloon::Settings settings = balloon::k气球提示框1;
  settings.autoHideMs = milliseconds;
  return settings;
}

TEST_F(BalloonTipTest, HidesItselfAfterTheAutoHideTimeOnlyWhenAsked) {
  Make(HidingAfter(500));
  Show(false);
  RunFor(900);
  EXPECT_TRUE(Shown());

  Show(true);
  EXPECT_EQ(closed, 1);  // the first balloon, replaced
  RunFor(250);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(GoesDownWithin(3000));
  EXPECT_EQ(closed, 2);
}

TEST_F(BalloonTipTest, NewBalloonReplacesTheShownOneAndRestartsTheTimer) {
  Make(HidingAfter(600));
  Show(true);
  RunFor(350);
  tip->ShowBalloon(500, 500, "abc", -1, true);
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(tip->Balloon()->anchor, (balloon::Point{500, 500}));
  EXPECT_EQ(tip->Balloon()->text, "abc");
  RunFor(400);  // past the first balloon's time
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(GoesDownWithin(3000));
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
