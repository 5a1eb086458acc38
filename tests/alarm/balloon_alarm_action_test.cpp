// The alarm action, run by the alarm check in the alarm second: the melody, then the balloon;
// and the pause that silences the melody.
#include <QGuiApplication>
#include <QScreen>

#include "alarm/help_about_windows.h"
#include "alarm/sound_alarm.h"
#include "balloon/balloon_tip.h"
#include "melody/melody_player.h"
#include "tests/alarm/alarm_fixture.h"
#include "tests/ui/modal_open.h"
#include "tests/melody/virtual_midi_device.h"
#include "ui/top_level_window_qt.h"

namespace {
constexpr std::uint64_t kSecond = 1'000'000;
}

TEST_F(AlarmTest, AlarmActionStartsTheMelodyThenShowsTheBalloonAtTheScreensCorner) {
  VirtualMidiDevice device;
  MelodyPlayer alarmPlayer(device.Opener());
  BalloonTip 气球提示框1(window->Widget());
  气球提示框1.OnBalloonShowing([&](std::string& text, bool&) {
    Record("melody streams " + std::to_string(device.opened));
    Record("balloon: " + text);
  });
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  w().闹铃x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "29", "0"});
  CheckAlarm(w(), actions);

  EXPECT_EQ(ran, (std::vector<std::string>{"melody streams 1", "balloon: " + std::string(texts::时间到了)}));
  device.Advance(3 * kSecond);
  EXPECT_FALSE(device.NotesOf(0).empty());
  ASSERT_TRUE(气球提示框1.Balloon().has_value());
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const BalloonTip::Shown& shown = *气球提示框1.Balloon();
  EXPECT_EQ(shown.anchor, (balloon::Point{screen.width() - 60, screen.height() - 20}));
  EXPECT_TRUE(shown.hidesItself);
  EXPECT_EQ(shown.placement.end, balloon::StemEnd::Right);
  EXPECT_EQ(shown.placement.window.Right(), screen.width() - 44);
  EXPECT_EQ(shown.placement.window.Bottom(), screen.height() - 20);
  EXPECT_EQ(w().闹铃x.Checked(), 1);

  CheckAlarm(w(), actions);  // the second tick in the same second: melody anew, balloon again
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_TRUE(气球提示框1.Balloon().has_value());
}

// The About window stays open through the pause (a test can press 按钮2 behind it): its music is
// its own and plays on, and so does the balloon; arming again silences nothing.
TEST_F(AlarmTest, PauseStopsTheRingingAlarmsMelodyAndNothingElse) {
  VirtualMidiDevice device;
  MelodyPlayer alarmPlayer(device.Opener());
  BalloonTip 气球提示框1(window->Widget());
  actions.soundAlarm = [&] { SoundAlarm(alarmPlayer, 气球提示框1); };
  actions.silenceAlarm = [&] { SilenceAlarm(alarmPlayer); };
  w().闹铃x.SetChecked(1);
  SetAlarmMoment({"2011", "12", "21", "8", "29", "0"});
  ToggleArmed(w(), actions);
  CheckAlarm(w(), actions);  // the alarm's melody: stream 0
  WhileOpen([&] { OpenAboutWindow(device.Opener()); }, [&](QWidget&) {
    const int about = device.opened - 1;
    device.Advance(3 * kSecond);
    ASSERT_FALSE(device.NotesOf(0).empty());
    ASSERT_FALSE(device.NotesOf(about).empty());

    ToggleArmed(w(), actions);
    EXPECT_EQ(w().按钮2.Caption(), texts::开始);
    EXPECT_EQ(device.SoundingNotes(0), 0);
    EXPECT_EQ(device.open, 1);  // the About window's stream alone
    const std::size_t alarmNotes = device.NotesOf(0).size();
    std::size_t aboutNotes = device.NotesOf(about).size();
    device.Advance(3 * kSecond);
    EXPECT_EQ(device.NotesOf(0).size(), alarmNotes);
    EXPECT_GT(device.NotesOf(about).size(), aboutNotes);
    EXPECT_TRUE(气球提示框1.Balloon().has_value());
    EXPECT_EQ(w().闹铃x.Checked(), 1);

    ToggleArmed(w(), actions);
    EXPECT_EQ(w().按钮2.Caption(), texts::暂停);
    aboutNotes = device.NotesOf(about).size();
    device.Advance(3 * kSecond);
    EXPECT_GT(device.NotesOf(about).size(), aboutNotes);
  });
}
