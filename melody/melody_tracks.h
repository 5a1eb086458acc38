// Reading a Standard MIDI File straight from its bytes: the header, the track chunks, and the
// events of all tracks merged into one row in time order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct MelodyHeader {
  std::uint16_t format = 0;  // kept as given, not checked
  std::uint16_t trackCount = 0;
  std::uint16_t division = 0;  // ticks per quarter note
};

// One event as the player sees it. Dropped events (system exclusive, meta events other than
// tempo and end of track) take no time and never reach the output.
struct MelodyEvent {
  enum class Kind { kChannelMessage, kTempo, kDropped, kEndOfTrack, kMalformed };
  Kind kind = Kind::kMalformed;
  std::uint32_t tick = 0;  // absolute tick time in the file
  std::uint32_t status = 0;  // channel messages
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;
  std::uint32_t microsPerQuarter = 0;  // tempo changes
};

class MelodyTracks {
 public:
  // Reads the header and the track chunks of `bytes`, which must outlive the result. Nothing
  // when the header length is not 6 or a chunk does not carry "MTrk". A track whose length runs
  // past the end of the bytes holds the bytes that are there.
  static std::optional<MelodyTracks> Read(std::span<const std::uint8_t> bytes);

  const MelodyHeader& header() const { return header_; }

  // True when every track has ended.
  bool Ended() const;
  // The next event among the tracks that have not ended: the smallest tick time, and of equal
  // times the track that comes first. Precondition: !Ended().
  MelodyEvent Next();
  // Every track back to its start, running status cleared.
  void Rewind();

 private:
  struct Track {
    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    std::uint8_t runningStatus = 0;
    std::uint32_t nextTick = 0;
    bool ended = false;
    bool broken = false;  // its next delta time runs past the end of its data
  };

  static void Start(Track& track);
  static MelodyEvent ReadEvent(Track& track);
  static void ReadDelta(Track& track);

  MelodyHeader header_;
  std::vector<Track> tracks_;
};
