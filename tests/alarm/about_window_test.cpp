// The About window's background music, and the alarm that goes off while it is open.
#include <QTest>

#include "alarm/help_about_windows.h"
#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "tests/alarm/alarm_fixture.h"
#include "tests/ui/modal_open.h"
#include "tests/ui/wait_until.h"
#include "tests/melody/virtual_midi_device.h"

namespace {
// The device's time is in microseconds.
constexpr std::uint64_t kSecond = 1'000'000;
}

TEST(AboutWindowTest, MelodyStartsAfreshAtEachOpeningAndStopsAtClosingLeavingTheAlarmsPlaying) {
  VirtualMidiDevice device;
  MelodyPlayer alarm(device.Opener());
  ASSERT_TRUE(alarm.PlayMelody(AlarmMelody, true));  // stream 0
  // Lets the alarm's melody sound at least one note, the pattern for the comparisons below.
  device.Advance(4 * kSecond);
  ASSERT_FALSE(device.NotesOf(0).empty());
  const auto firstNote = device.NotesOf(0).front();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    std::uint64_t openedAt = 0;
    WhileOpen([&] { OpenAboutWindow(device.Opener()); }, [&](QWidget&) {
      openedAt = device.now();
      device.Advance(3 * kSecond);
    });
    // The stream opened last is the About window's, as the alarm's is stream 0.
    const int about = device.opened - 1;
    const auto notes = device.NotesOf(about);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().event, firstNote.event);
    // The alarm's melody began at the device's start, so its first note's time is already an
    // offset; the window's note needs openedAt taken off to compare. A melody resumed midway would
    // fail here or on the event.
    EXPECT_EQ(notes.front().micros - openedAt, firstNote.micros);
    // Closing must also release a note still held, not just send no more.
    EXPECT_EQ(device.SoundingNotes(about), 0);
    const std::size_t alarmNotes = device.NotesOf(0).size();
    device.Advance(3 * kSecond);
    EXPECT_GT(device.NotesOf(0).size(), alarmNotes);  // the alarm's melody plays on
    // Three more seconds add nothing to the closed window's stream.
    EXPECT_EQ(device.NotesOf(about).size(), notes.size());
  }
}

TEST_F(AlarmTest, ArmedAlarmGoesOffWhileTheAboutWindowIsOpen) {
  VirtualMidiDevice device;
  w().闹铃x.SetChecked(1);
  w().关机x.SetChecked(1);
  // The clock is set to the very moment the alarm is armed for, so no time has to pass before it
  // is due.
  clock.Set({2011, 12, 21, 8, 30, 0});
  SetAlarmMoment({"2011", "12", "21", "8", "30", "0"});
  ToggleArmed(w(), actions);
  std::vector<std::string> ranWhileOpen;
  WhileOpen([&] { OpenAboutWindow(device.Opener()); }, [&](QWidget&) {
    // The wait runs inside the open window, so the actions must come from ticks handled while it
    // is open.
    EXPECT_TRUE(WaitUntil([&] { return !ran.empty(); }, 10000));
    ranWhileOpen = ran;  // the first tick's actions: no event runs between the wait and here
  });
  EXPECT_EQ(ranWhileOpen, (std::vector<std::string>{"shutdown", "alarm"}));
}
