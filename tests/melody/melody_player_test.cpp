// The melody player on a virtual MIDI device: what it sends, when, and how it starts, loops,
// restarts and stops.
#include "melody/melody_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/melody/midi_file_builder.h"
#include "tests/melody/virtual_midi_device.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Microseconds of `ticks` at the default tempo and division 120.
constexpr std::uint64_t Micros(std::uint64_t ticks) { return ticks * 500'000 / 120; }

std::uint32_t Message(std::uint8_t status, std::uint8_t data1, std::uint8_t data2 = 0) {
  return ShortMessageEvent(status, data1, data2);
}

// A track of `count` notes, one every `spacing` ticks, each held for `spacing / 2`.
Bytes Notes(int count, std::uint8_t spacing, std::uint8_t key = 60) {
  // With a spacing of 20, a note starts at tick 0 and ends at 10, and an empty text event at 20
  // carries the rest of the gap, so the next note-on has delta 0. Each delta is written as a
  // single byte and so must stay below 128.
  Bytes track;
  for (int i = 0; i < count; ++i)
    track = track + Bytes{0x00, 0x90, key, 100, static_cast<std::uint8_t>(spacing / 2), 0x80, key, 0,
                          static_cast<std::uint8_t>(spacing - spacing / 2), 0xFF, 0x01, 0x00};
  return track + kEndOfTrack;
}

// Each test gets a fresh device with its clock at 0, and the player's first stream is number 0,
// which the helpers read by default. `player` comes after `device` so that its stream closes while
// the device still exists.
class MelodyPlayerTest : public ::testing::Test {
 protected:
  std::vector<std::uint64_t> NoteTimes(int stream = 0) const {
    std::vector<std::uint64_t> times;
    for (const auto& note : device.NotesOf(stream)) times.push_back(note.micros);
    return times;
  }
  // Unlike NoteTimes, this keeps note-offs and tempo changes too, in the order they were played.
  std::vector<std::uint32_t> EventsOf(int stream = 0) const {
    std::vector<std::uint32_t> events;
    for (const auto& played : device.played)
      if (played.stream == stream) events.push_back(played.event);
    return events;
  }

  VirtualMidiDevice device;
  MelodyPlayer player{device.Opener()};
};

// Three tracks each have an event at tick 0 and one at tick 10. The merge must finish tick 0
// across the tracks before it goes on to tick 10.
TEST_F(MelodyPlayerTest, EventsOfEqualTicksGoInTrackOrder) {
  const auto file = MidiFile({
      Bytes{0x00, 0x90, 60, 90, 0x0A, 0x80, 60, 0} + kEndOfTrack,
      Bytes{0x00, 0x91, 64, 90, 0x0A, 0x81, 64, 0} + kEndOfTrack,
      Bytes{0x00, 0x92, 67, 90, 0x0A, 0x82, 67, 0} + kEndOfTrack,
  });
  ASSERT_TRUE(player.PlayMelody(file));
  device.AdvanceTo(1'000'000);
  EXPECT_THAT(EventsOf(), ElementsAre(Message(0x90, 60, 90), Message(0x91, 64, 90),
                                      Message(0x92, 67, 90), Message(0x80, 60), Message(0x81, 64),
                                      Message(0x82, 67)));
}

TEST_F(MelodyPlayerTest, DroppedEventsTakeNoTimeAndRunningStatusSpansThem) {
  // note on; a text meta event 50 ticks on; 50 ticks on a note by running status; sysex;
  // then the note offs.
  const auto file = MidiFile({Bytes{0x00, 0x90, 60, 100,
                                    0x32, 0xFF, 0x01, 0x03, 'a', 'b', 'c',
                                    0x32, 62, 100,
                                    0x00, 0xF0, 0x02, 0x7E, 0xF7,
                                    0x14, 60, 0, 0x00, 62, 0} + kEndOfTrack});
  ASSERT_TRUE(player.PlayMelody(file));
  device.AdvanceTo(1'000'000);
  ASSERT_EQ(device.played.size(), 4u);
  EXPECT_EQ(device.played[1].event, Message(0x90, 62, 100));
  // The text event is not sent, but its 50 ticks must reach the next event that is: 50 + 50 = 100.
  EXPECT_EQ(device.played[1].delta, 100u);
  EXPECT_EQ(device.played[1].micros, Micros(100));
  // The sysex came at delta 0, so only the note-off's own 0x14 = 20 ticks remain. That note-off
  // has no status byte: it relies on 0x90 still running after the sysex, with velocity 0.
  EXPECT_EQ(device.played[2].delta, 20u);
}

TEST_F(MelodyPlayerTest, TempoChangesAreSentAndTimeTheFollowingEvents) {
  // 120 ticks at the default tempo, then 250,000 us a quarter: the next 120 ticks take half as long.
  const auto file = MidiFile({Bytes{0x00, 0x90, 60, 100, 0x78, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,
                                    0x78, 0x90, 62, 100} + kEndOfTrack});
  ASSERT_TRUE(player.PlayMelody(file));
  device.AdvanceTo(2'000'000);
  EXPECT_THAT(EventsOf(), ElementsAre(Message(0x90, 60, 100), TempoEvent(250'000), Message(0x90, 62, 100)));
  // The bytes 03 D0 90 are 250,000. The first 120 ticks take 500,000 us and the next 120 take
  // 250,000, which puts the second note at 750,000.
  EXPECT_THAT(NoteTimes(), ElementsAre(0u, 750'000u));
}

// The delta 0x82 0x2C before the end of track is 300 ticks. A pass counts only up to its last sent
// event, the note-off at tick 180, so notes start at ticks 60, 240, 420 and so on. Waiting for the
// end of track would put the second at 540.
TEST_F(MelodyPlayerTest, LoopComesBackAfterTheLeadInWithoutWaitingForTheEndOfTrack) {
  // Lead-in 60 ticks, a note of 120 ticks, then end of track 300 ticks later.
  const auto file = MidiFile({Bytes{0x3C, 0x90, 60, 100, 0x78, 0x80, 60, 0, 0x82, 0x2C, 0xFF, 0x2F, 0x00}});
  ASSERT_TRUE(player.PlayMelody(file, true));
  device.AdvanceTo(Micros(2'000));
  const auto times = NoteTimes();
  ASSERT_GE(times.size(), 10u);
  for (std::size_t pass = 0; pass < times.size(); ++pass)
    EXPECT_EQ(times[pass], Micros(60 + 180 * pass)) << "pass " << pass;
}

TEST_F(MelodyPlayerTest, WithoutLoopTheMelodyEndsAndPlaysNoMore) {
  ASSERT_TRUE(player.PlayMelody(MidiFile({Notes(300, 20)})));
  device.AdvanceTo(60'000'000);
  EXPECT_EQ(device.NotesOf(0).size(), 300u);
  EXPECT_EQ(device.SoundingNotes(0), 0);
  // The last note starts at tick 299 * 20 = 5980 and is held for 10. The text event and end of
  // track after it are not sent, so its note-off is the last event recorded.
  EXPECT_EQ(device.played.back().micros, Micros(299 * 20 + 10));
}

TEST_F(MelodyPlayerTest, BlocksHoldAtMost85EventsAndAbout60Milliseconds) {
  const auto tempo = [](std::uint32_t micros) {
    // A tempo meta event at delta 0, its three data bytes holding the microseconds per quarter
    // note, high byte first.
    return Bytes{0x00, 0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
                 static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)};
  };
  const auto sameTick = [] {
    Bytes track;
    // These 400 events at tick 0 never span any time, so only the capacity can close a block.
    for (int i = 0; i < 200; ++i) track = track + Bytes{0x00, 0x90, 60, 100, 0x00, 0x80, 60, 0};
    return track + kEndOfTrack;
  }();
  struct Case {
    std::string name;
    Bytes file;
    std::size_t blockSize;  // of every full block
  };
  // Notes(300, 20) gives an event every 10 ticks, starting and ending notes by turns. At 72 ticks
  // eight events span only 70, and the ninth brings the span to 80 and closes the block.
  const std::vector<Case> cases = {
      // Before any tempo change a block closes as soon as its events span any time.
      {"no tempo, 10 ticks apart", MidiFile({Notes(300, 20)}), 2},
      // 60 ms at 500,000 us a quarter is 14 ticks: a third event makes the span 20.
      {"60 ms at tempo 500,000", MidiFile({tempo(500'000) + Notes(300, 20)}), 3},
      // 60 ms at 100,000 us a quarter is 72 ticks.
      {"60 ms at tempo 100,000", MidiFile({tempo(100'000) + Notes(300, 20)}), 9},
      {"all at one tick", MidiFile({sameTick}), MidiBlock::kCapacity},
  };
  for (const auto& [name, file, blockSize] : cases) {
    // These hide the fixture's device and player, so that each case starts with an empty record
    // and its clock at 0.
    VirtualMidiDevice device;
    MelodyPlayer player{device.Opener()};
    ASSERT_TRUE(player.PlayMelody(file));
    // The clock has not moved yet, so these two blocks were queued by PlayMelody itself.
    EXPECT_EQ(device.queuedBlockSizes.size(), 2u) << name << ": both blocks before the first note";
    device.AdvanceTo(60'000'000);
    auto& sizes = device.queuedBlockSizes;
    // Each() also holds for an empty range, so there must be blocks left between the first and the
    // last for the check below to mean anything.
    ASSERT_GT(sizes.size(), 3u) << name;
    // The first block of a file with a tempo change holds it too; the last holds the rest.
    EXPECT_THAT(std::vector(sizes.begin() + 1, sizes.end() - 1), ::testing::Each(blockSize)) << name;
  }
}

TEST_F(MelodyPlayerTest, SecondPlayRestartsFromTheFirstNoteAndSilencesTheFirstRun) {
  const auto file = MidiFile({Notes(200, 120, 60), Notes(200, 120, 64)});
  ASSERT_TRUE(player.PlayMelody(file, true));
  // Notes start every 500,000 us and are held for 250,000, so the first pair has ended and the
  // second has just begun: one sounding key in each track.
  device.AdvanceTo(500'000 + 1);  // two notes of each track into the run
  ASSERT_EQ(device.SoundingNotes(0), 2);

  ASSERT_TRUE(player.PlayMelody(file, true));
  EXPECT_EQ(device.open, 1);
  EXPECT_EQ(device.SoundingNotes(0), 0);
  const auto restart = device.now();
  device.Advance(600'000);
  // The second run plays on a stream of its own, number 1, so its notes do not mix with those of
  // the first.
  const auto notes = device.NotesOf(1);
  ASSERT_GE(notes.size(), 4u);
  EXPECT_EQ(notes[0].micros, restart);
  EXPECT_EQ(notes[0].event, Message(0x90, 60, 100));
  EXPECT_EQ(notes[1].event, Message(0x90, 64, 100));
  EXPECT_EQ(notes[2].micros, restart + 500'000);
}

// Bytes are refused unless they begin with "MThd", in that exact case, and go on after it: the
// four letters alone are refused, while the next test shows five bytes being taken. A refusal must
// come before anything is stopped or opened.
TEST_F(MelodyPlayerTest, RefusedBytesLeaveAPlayingMelodyAlone) {
  ASSERT_TRUE(player.PlayMelody(MidiFile({Notes(200, 120)}), true));
  device.AdvanceTo(1'000'000);
  const std::vector<Bytes> refused = {
      {},
      {'M', 'T', 'h', 'd'},
      {'M', 'T', 'h'},
      {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
      {'M', 't', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 0, 0, 120},
  };
  for (const auto& bytes : refused) EXPECT_FALSE(player.PlayMelody(bytes)) << bytes.size();
  const auto before = device.NotesOf(0).size();
  device.AdvanceTo(3'000'000);
  EXPECT_EQ(device.open, 1);
  // Up to 1 s the notes at 0, 0.5 and 1 s have sounded; up to 3 s come those at 1.5, 2, 2.5 and 3
  // s.
  EXPECT_EQ(device.NotesOf(0).size(), before + 4);
  EXPECT_EQ(device.opened, 1);
}

// A file that gets past the "MThd" check replaces the melody even if it cannot be played:
// PlayMelody returns true, the old notes end and nothing new sounds. That holds even where a good
// note precedes the bad event, because the fault turns up while the first blocks are being filled.
TEST_F(MelodyPlayerTest, UnplayableFilesStopTheOldMelodyPlayNothingAndAreTaken) {
  const auto good = MidiFile({Notes(200, 120)});
  const std::vector<std::pair<std::string, Bytes>> unplayable = {
      {"header length 7", MidiFile({Notes(2, 120)}, 120, 7)},
      {"no MTrk tag", [] {
         auto file = MidiFile({Notes(2, 120)});
         // Byte 14 is the first of the first track's tag, right after the 14-byte header.
         file[14] = 'X';
         return file;
       }()},
      {"fewer chunks than tracks", Bytes(good.begin(), good.begin() + 14)},
      {"5 bytes", {'M', 'T', 'h', 'd', 0}},
      {"chunk header cut short", Bytes(good.begin(), good.begin() + 19)},
      {"running status without a status", MidiFile({Bytes{0x00, 60, 100} + kEndOfTrack})},
      {"delta past the end", MidiFile({Bytes{0x00, 0x90, 60, 100, 0x81}})},
      {"note cut short", MidiFile({Bytes{0x00, 0x90, 60}})},
      {"meta length past the end", MidiFile({Bytes{0x00, 0xFF, 0x01, 0x7F, 'a'}})},
  };
  for (const auto& [name, bytes] : unplayable) {
    ASSERT_TRUE(player.PlayMelody(good, true)) << name;
    device.Advance(1'000'000);
    // Taken before the next call, so that `opened - 1` stays the number of the good melody's
    // stream whether or not the bad file opens one.
    const auto opened = device.opened;
    EXPECT_TRUE(player.PlayMelody(bytes, true)) << name;
    EXPECT_EQ(device.SoundingNotes(opened - 1), 0) << name;
    const auto before = device.played.size();
    device.Advance(5'000'000);
    EXPECT_EQ(device.played.size(), before) << name;
  }
}

// The bad status follows a good note closely enough to be met while the first blocks are filled,
// so not even that note may sound. One player takes the files in turn, and the empty record at the
// end covers them all.
TEST_F(MelodyPlayerTest, StatusesF1ToFEAreMalformed) {
  for (int status = 0xF1; status <= 0xFE; ++status) {
    if (status == 0xF7) continue;  // system exclusive
    const auto file = MidiFile({Bytes{0x00, 0x90, 60, 100, 0x00, static_cast<std::uint8_t>(status),
                                      0x00, 0x00, 0x80, 60, 0} + kEndOfTrack});
    EXPECT_TRUE(player.PlayMelody(file)) << status;
    device.Advance(1'000'000);
  }
  EXPECT_TRUE(device.played.empty());
}

TEST_F(MelodyPlayerTest, TrackLengthPastTheEndPlaysWhatIsThere) {
  auto file = MidiFile({Bytes{0x00, 0x90, 60, 100, 0x78, 0x80, 60, 0} + kEndOfTrack});
  // The length takes bytes 18 to 21, high byte first, so this turns the true 12 into 255.
  file[21] = 0xFF;  // the chunk's length now claims far more than the file holds
  ASSERT_TRUE(player.PlayMelody(file));
  device.AdvanceTo(2'000'000);
  EXPECT_THAT(EventsOf(), ElementsAre(Message(0x90, 60, 100), Message(0x80, 60, 0)));
}

TEST_F(MelodyPlayerTest, ABadEventLaterLetsTheQueuedBlocksSoundThenFallsSilent) {
  // 300 good notes, then status 0xF4.
  auto track = Notes(300, 20);
  // Without its end-of-track mark the track runs on into the bad status; with the mark, reading
  // would end before reaching it.
  track.resize(track.size() - kEndOfTrack.size());
  const auto file = MidiFile({track + Bytes{0x00, 0xF4} + kEndOfTrack});
  ASSERT_TRUE(player.PlayMelody(file, true));
  device.AdvanceTo(60'000'000);
  // Every good note sounds once; the bad event ends the melody for good, loop or not.
  EXPECT_EQ(device.NotesOf(0).size(), 300u);
  // A melody that fell silent by itself must still be stoppable, leaving no stream open.
  player.StopMelody();
  EXPECT_EQ(device.open, 0);
}

TEST_F(MelodyPlayerTest, NoOutputDeviceMeansSilenceAndTrue) {
  // The opener now returns null before it counts a stream, which is why `opened` stays 0 below.
  device.available = false;
  EXPECT_TRUE(player.PlayMelody(MidiFile({Notes(4, 120)}), true));
  player.StopMelody();
  EXPECT_EQ(device.opened, 0);
}

TEST_F(MelodyPlayerTest, TheCallersBytesNeedNotOutliveThePlayRequest) {
  {
    auto bytes = MidiFile({Notes(8, 120)});
    ASSERT_TRUE(player.PlayMelody(bytes));
    // The clock has not moved, so only the first two blocks, two events each, are queued. The
    // other six notes must come from what the player kept for itself.
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  device.AdvanceTo(10'000'000);
  EXPECT_EQ(device.NotesOf(0).size(), 8u);
}

TEST_F(MelodyPlayerTest, StopSilencesClosesAndForgets) {
  ASSERT_TRUE(player.PlayMelody(MidiFile({Notes(200, 120)}), true));
  // The first note is held for 250,000 us, so the stop falls in the middle of it.
  device.AdvanceTo(100'000);
  ASSERT_EQ(device.SoundingNotes(0), 1);
  player.StopMelody();
  // A second stop finds nothing playing and must change nothing.
  player.StopMelody();
  EXPECT_EQ(device.SoundingNotes(0), 0);
  EXPECT_EQ(device.open, 0);
  const auto before = device.played.size();
  device.AdvanceTo(5'000'000);
  EXPECT_EQ(device.played.size(), before);
}

// Both players open streams on one device: `player` gets number 0 and `other` number 1. Stopping
// or restarting one must leave the other's stream and timing as they were.
TEST_F(MelodyPlayerTest, TwoPlayersShareNothing) {
  MelodyPlayer other{device.Opener()};
  const auto file = MidiFile({Notes(200, 120)});
  ASSERT_TRUE(player.PlayMelody(file, true));
  device.AdvanceTo(1'000'000);
  ASSERT_TRUE(other.PlayMelody(file, true));
  device.AdvanceTo(2'000'000);

  other.StopMelody();
  EXPECT_EQ(device.open, 1);
  const auto before = device.NotesOf(0).size();
  device.AdvanceTo(3'000'000);
  EXPECT_EQ(device.NotesOf(0).size(), before + 2);
  // The note begun at exactly 3 s, still held.
  EXPECT_EQ(device.SoundingNotes(0), 1);

  ASSERT_TRUE(other.PlayMelody(file, true));
  // This restart opens stream 3 and closes stream 0. Stream 2, begun at 3 s by `other`, must keep
  // its beat through it.
  player.PlayMelody(file, true);
  device.AdvanceTo(4'000'000);
  EXPECT_THAT(NoteTimes(2), ElementsAre(3'000'000u, 3'500'000u, 4'000'000u));
}

}  // namespace
