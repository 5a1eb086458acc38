// The alarm melody as a file, and the player's reading of it checked against a plain reading
// that decodes every track whole and sorts the events.
#include "melody/alarm_melody.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "melody/melody_notes.h"
#include "melody/melody_player.h"
#include "tests/melody/virtual_midi_device.h"

namespace {

// Shifts each byte in from the right, so 0x00 0x78 reads as 120. Four bytes fill the result; a
// fifth would push the first out.
std::uint32_t BigEndian(std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | AlarmMelody[at + i];
  return value;
}

struct SentEvent {
  std::uint32_t tick;
  std::uint32_t event;  // as in StreamEvent::event
  bool operator==(const SentEvent&) const = default;
};

// Every track decoded in full, then all events sorted by tick, equal ticks in track order.
std::vector<SentEvent> ReadWhole() {
  std::vector<std::pair<std::size_t, SentEvent>> all;  // track, event
  // The first track starts after the header chunk: 8 bytes of tag and length, then 6 of data.
  std::size_t at = 14;
  for (std::size_t track = 0; track < BigEndian(10, 2); ++track) {
    const std::size_t end = at + 8 + BigEndian(at + 4, 4);
    at += 8;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    // A variable-length number: seven bits a byte, most significant first, with the high bit set
    // on all but the last. 0x82 0x2C reads as 2 * 128 + 44 = 300.
    const auto number = [&] {
      std::uint32_t value = 0;
      std::uint8_t byte;
      do {
        byte = AlarmMelody.at(at++);
        value = value << 7 | (byte & 0x7F);
      } while (byte & 0x80);
      return value;
    };
    while (at < end) {
      tick += number();
      std::uint8_t status = AlarmMelody.at(at);
      // A byte below 0x80 here is already the first data byte, so `at` stays on it and the last
      // channel status applies again.
      if (status >= 0x80) ++at;
      else status = running;
      if (status == 0xFF) {
        const std::uint8_t type = AlarmMelody.at(at++);
        const auto length = number();
        // Tempo is the one meta event kept. The others are stepped over by their length, but their
        // delta times have already been added to `tick`.
        if (type == 0x51) all.push_back({track, {tick, TempoEvent(BigEndian(at, 3))}});
        at += length;
        if (type == 0x2F) break;
      } else {
        // Set by channel messages alone, so a meta event between two of them leaves running status
        // in force.
        running = status;
        const std::uint8_t data1 = AlarmMelody.at(at++);
        // The mask maps both 0xC0 and 0xD0 to 0xC0: program change and channel pressure carry one
        // data byte, the other channel messages two.
        const std::uint8_t data2 = (status & 0xE0) == 0xC0 ? 0 : AlarmMelody.at(at++);
        all.push_back({track, {tick, ShortMessageEvent(status, data1, data2)}});
      }
    }
    EXPECT_EQ(at, end) << "track " << track << " ends with its end-of-track mark";
    at = end;
  }
  // Events were collected track by track in file order, and the stable sort keeps that order for
  // events of one track at one tick.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.second.tick != b.second.tick ? a.second.tick < b.second.tick : a.first < b.first;
  });
  std::vector<SentEvent> events;
  for (const auto& [track, event] : all) events.push_back(event);
  return events;
}

TEST(AlarmMelodyTest, IsAFormat1FileOf11TracksAtDivision120EndingWithItsLastChunk) {
  EXPECT_GE(AlarmMelody.size(), 20'000u);
  EXPECT_LE(AlarmMelody.size(), 30'000u);
  EXPECT_EQ(BigEndian(0, 4), 0x4D546864u);  // "MThd"
  EXPECT_EQ(BigEndian(4, 4), 6u);
  EXPECT_EQ(BigEndian(8, 2), 1u);
  EXPECT_EQ(BigEndian(10, 2), 11u);
  EXPECT_EQ(BigEndian(12, 2), 120u);
  // Hopping from chunk to chunk by their lengths must land exactly on the end of the file, which
  // rules out bytes after the last track.
  std::size_t at = 14;
  for (int track = 0; track < 11; ++track) {
    ASSERT_EQ(BigEndian(at, 4), 0x4D54726Bu) << "track " << track;  // "MTrk"
    at += 8 + BigEndian(at + 4, 4);
  }
  EXPECT_EQ(at, AlarmMelody.size());
}

class AlarmMelodyPlayed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(player.PlayMelody(AlarmMelody));
    // Two minutes is twice the longest duration the tests accept, so the whole melody has played
    // before a test body looks at it.
    device.AdvanceTo(120'000'000);
  }
  VirtualMidiDevice device;
  // Declared after `device` so that it is destroyed first: closing a stream still writes to the
  // device.
  MelodyPlayer player{device.Opener()};
};

TEST_F(AlarmMelodyPlayed, BlocksHoldExactlyTheFilesEventsAndDeltas) {
  const auto expected = ReadWhole();
  std::vector<SentEvent> sent;
  std::uint32_t tick = 0;
  for (const auto& played : device.played) sent.push_back({tick += played.delta, played.event});
  EXPECT_EQ(sent, expected);
}

TEST_F(AlarmMelodyPlayed, LastsBetween30And60SecondsAndEveryNoteEnds) {
  EXPECT_GE(device.played.back().micros, 30'000'000u);
  EXPECT_LE(device.played.back().micros, 60'000'000u);
  EXPECT_EQ(device.SoundingNotes(0), 0);
}

TEST_F(AlarmMelodyPlayed, UsesSeveralInstrumentsAndChangesTempo) {
  std::set<std::uint32_t> programs, channels;
  int tempoChanges = 0;
  for (const auto& played : device.played) {
    // The type is checked first, since the status masks below make sense for short messages only.
    if (TypeOf(played.event) == StreamEventType::kTempo) ++tempoChanges;
    else if ((played.event & 0xF0) == 0xC0) programs.insert(played.event >> 8 & 0x7F);
    else if ((played.event & 0xF0) == 0x90) channels.insert(played.event & 0x0F);
  }
  EXPECT_GE(programs.size(), 8u);
  EXPECT_EQ(channels.size(), 10u);
  EXPECT_GE(tempoChanges, 2);
}

// The synthesizer's SoundFont is trimmed to the notes read from the file: they must be the
// notes that playing it sounds.
TEST_F(AlarmMelodyPlayed, NotesReadAheadAreTheOnesItPlays) {
  std::array<std::uint8_t, 16> programs{};
  std::set<MelodyNote> sounded;
  for (const auto& played : device.played) {
    if (TypeOf(played.event) != StreamEventType::kShortMessage) continue;
    const int channel = played.event & 0x0F;
    const auto data1 = static_cast<std::uint8_t>(played.event >> 8 & 0x7F);
    const auto data2 = static_cast<std::uint8_t>(played.event >> 16 & 0x7F);
    if ((played.event & 0xF0) == 0xC0) programs[channel] = data1;
    if ((played.event & 0xF0) == 0x90 && data2 > 0)
      sounded.insert({static_cast<std::uint16_t>(channel == 9 ? 128 : 0), programs[channel], data1, data2});
  }
  const auto readAhead = NotesOf(AlarmMelody);
  EXPECT_EQ(std::set<MelodyNote>(readAhead.begin(), readAhead.end()), sounded);
  // The sets above hide repeats; equal sizes show that the list read ahead has none.
  EXPECT_EQ(readAhead.size(), sounded.size());
}

TEST_F(AlarmMelodyPlayed, LoopsWithItsLeadInAsTheBreath) {
  const auto firstPass = device.NotesOf(0);
  const auto lastEventTime = device.played.back().micros;
  VirtualMidiDevice looping;
  MelodyPlayer loopPlayer{looping.Opener()};
  ASSERT_TRUE(loopPlayer.PlayMelody(AlarmMelody, true));
  // Passes end at one, two and three times the last event's time, so the second is complete and
  // its first note sits at index firstPass.size().
  looping.AdvanceTo(3 * lastEventTime);
  const auto notes = looping.NotesOf(0);
  ASSERT_GT(notes.size(), 2 * firstPass.size());
  const auto& secondPassFirst = notes[firstPass.size()];
  EXPECT_EQ(secondPassFirst.event, firstPass.front().event);
  // Between the last note and the first of the next pass lies only the lead-in.
  EXPECT_EQ(secondPassFirst.micros - lastEventTime, firstPass.front().micros);
}

}  // namespace
