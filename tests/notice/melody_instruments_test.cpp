// The instruments a melody chooses, read ahead of playing it.
#include "notice/melody_instruments.h"

#include <gtest/gtest.h>

#include "tests/notice/midi_file_builder.h"

namespace {

using Instruments = std::vector<MelodyInstrument>;

// Tracks are merged by time. The 0xF4 at tick 8 of the second track ends the reading before the
// first track's change to 0x31 at tick 32; without that track, 0x31 is reached. The repeats of
// 0x30 and 0x49 are dropped.
TEST(MelodyInstrumentsTest, EachProgramChangeOnceInTheOrderTheyComeUpToAMalformedEvent) {
  const Bytes first{0x00, 0xC0, 0x30, 0x00, 0xC9, 0x00, 0x10, 0xC0, 0x30, 0x00, 0x90, 0x3C, 0x40,
                    0x10, 0xC0, 0x31};
  const Bytes second{0x08, 0xC1, 0x49, 0x00, 0x49, 0x00, 0xF4};  // running status, then F4
  EXPECT_EQ(InstrumentsOf(MidiFile({first + kEndOfTrack, second})),
            (Instruments{{0, 0x30}, {9, 0x00}, {1, 0x49}}));
  EXPECT_EQ(InstrumentsOf(MidiFile({first + kEndOfTrack})),
            (Instruments{{0, 0x30}, {9, 0x00}, {0, 0x31}}));
}

TEST(MelodyInstrumentsTest, BytesThatAreNoMelodyChooseNothing) {
  const Bytes programChange{0x00, 0xC0, 0x30};
  for (const Bytes& bytes : {Bytes{}, Bytes{'M', 'T', 'h', 'd'},
                             MidiFile({programChange + kEndOfTrack}, 120, 7)})
    EXPECT_TRUE(InstrumentsOf(bytes).empty());
}

}  // namespace
