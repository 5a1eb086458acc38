// The program's melody players on the system's own MIDI output. Without a MIDI device (Wine
// with no sequencer to play to) the stream cannot be opened; a player then takes its melody,
// stays silent and stops as it would with sound.
#include "synth/program_midi_stream.h"

#include <gtest/gtest.h>
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include "melody/alarm_melody.h"
#include "melody/melody_player.h"

namespace {

TEST(ProgramMidiStreamTest, OpensNothingWithoutAMidiDevice) {
  if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "this machine has a MIDI output";
  EXPECT_EQ(OpenSynthesizerStream(120, [](MidiBlock&) {}), nullptr);
}

TEST(ProgramMidiStreamTest, PlayersPlayRestartAndStopOnTheSystemsOutput) {
  MelodyPlayer alarmPlayer(OpenSynthesizerStream);
  MelodyPlayer aboutPlayer(OpenSynthesizerStream);
  EXPECT_TRUE(alarmPlayer.PlayMelody(AlarmMelody, true));
  EXPECT_TRUE(aboutPlayer.PlayMelody(AlarmMelody, true));
  EXPECT_TRUE(alarmPlayer.PlayMelody(AlarmMelody, true));
  aboutPlayer.StopMelody();
  alarmPlayer.StopMelody();
  EXPECT_TRUE(alarmPlayer.PlayMelody(AlarmMelody, true));
}

}  // namespace
