// The notes a melody plays, as the synthesizer chooses sounds for them.
#include "melody/melody_notes.h"

#include <gtest/gtest.h>

#include "tests/melody/midi_file_builder.h"

namespace {

using Notes = std::vector<MelodyNote>;

// The expected lists are sorted by bank and program, not by time: the drum case plays its channel
// 9 note first yet lists bank 0 before 128. In the two-track case the program change at tick 8
// stands in the second track and still governs the note at tick 16 of the first, so tracks must be
// merged by time.
TEST(MelodyNotesTest, EachNoteOnceWithTheBankAndProgramItsChannelPlays) {
  const struct {
    const char* what;
    Bytes melody;
    Notes notes;
  } cases[] = {
      {"a channel before any program change plays program 0",
       MidiFile({Bytes{0x00, 0x90, 60, 100, 0x10, 0x80, 60, 0} + kEndOfTrack}), {{0, 0, 60, 100}}},
      {"a program change holds for the notes after it, on its channel alone",
       MidiFile({Bytes{0x00, 0xC0, 40, 0x00, 0x90, 60, 100, 0x00, 0x91, 61, 90, 0x00, 0xC0, 41,
                       0x00, 0x90, 60, 100} + kEndOfTrack}),
       {{0, 0, 61, 90}, {0, 40, 60, 100}, {0, 41, 60, 100}}},
      {"the drum channel plays bank 128",
       MidiFile({Bytes{0x00, 0xC9, 0, 0x00, 0x99, 36, 100, 0x00, 0x98, 36, 100} + kEndOfTrack}),
       {{0, 0, 36, 100}, {128, 0, 36, 100}}},
      {"velocity 0 is a note-off; the same note again counts once",
       MidiFile({Bytes{0x00, 0x90, 60, 100, 0x10, 60, 0, 0x10, 60, 100, 0x00, 62, 0} + kEndOfTrack}),
       {{0, 0, 60, 100}}},
      {"a program change in another track holds for the notes after it in time",
       MidiFile({Bytes{0x10, 0x90, 60, 100} + kEndOfTrack, Bytes{0x08, 0xC0, 5} + kEndOfTrack}),
       {{0, 5, 60, 100}}},
      {"reading stops at the first malformed event",
       MidiFile({Bytes{0x00, 0x90, 60, 100, 0x00, 0xF4, 0x00, 0x90, 62, 100}}), {{0, 0, 60, 100}}},
      {"bytes that are no melody play nothing", Bytes{'M', 'T', 'h', 'd', 0, 0}, {}},
  };
  // Whole vectors are compared, so order and repeats count; `what` names the case that failed.
  for (const auto& [what, melody, notes] : cases) EXPECT_EQ(NotesOf(melody), notes) << what;
}

}  // namespace
