// The alarm action, run by the alarm check in the alarm second: the melody, then the balloon.
#include <QGuiApplication>
#include <QScreen>

#include "notice/alarm_action.h"
#include "notice/balloon_tip.h"
#include "notice/melody_player.h"
#include "tests/alarm/alarm_fixture.h"
#include "tests/notice/virtual_midi_device.h"

TEST_F(AlarmTest, AlarmActionStartsTheMelodyThenShowsTheBalloonAtTheScreensCorner) {
  VirtualMidiDevice device;
  MelodyPlayer alarmPlayer(device.Opener());
  BalloonTip 气球提示框1(window->Widget());
  // Runs while the balloon is being shown, so the number of streams opened by then tells whether
  // the melody was started first.
  气球提示框1.OnBalloonShowing([&](std::string& text, bool&) {
    Record("melody streams " + std::to_string(device.opened));
    Record("balloon: " + text);
  });
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  w().闹铃x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "29", "0"});
  CheckAlarm(w(), actions);

  EXPECT_EQ(ran, (std::vector<std::string>{"melody streams 1", "balloon: " + std::string(texts::时间到了)}));
  // The device plays only when its clock moves; three seconds let the first notes of the melody
  // sound.
  device.Advance(3'000'000);
  EXPECT_FALSE(device.NotesOf(0).empty());
  ASSERT_TRUE(气球提示框1.Balloon().has_value());
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const BalloonTip::Shown& shown = *气球提示框1.Balloon();
  EXPECT_EQ(shown.anchor, (balloon::Point{screen.width() - 60, screen.height() - 20}));
  EXPECT_TRUE(shown.hidesItself);
  EXPECT_EQ(shown.placement.end, balloon::StemEnd::Right);
  // The balloon's right edge lies 16 pixels to the right of its anchor, 60 - 44, and its bottom
  // edge is level with the anchor.
  EXPECT_EQ(shown.placement.window.Right(), screen.width() - 44);
  EXPECT_EQ(shown.placement.window.Bottom(), screen.height() - 20);
  EXPECT_EQ(w().闹铃x.Checked(), 1);

  CheckAlarm(w(), actions);  // the second tick in the same second: melody anew, balloon again
  // Each run adds two records, the stream count and the balloon's text, so a second full run makes
  // four.
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_TRUE(气球提示框1.Balloon().has_value());
}
