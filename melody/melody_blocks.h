// Filling output blocks from a melody: the events of all tracks in time order, each with its
// delta from the event sent before it, in blocks of about 60 ms of music.
#pragma once

#include <cstdint>
#include <utility>

#include "melody/melody_tracks.h"
#include "melody/midi_output_stream.h"

class MelodyBlocks {
 public:
  enum class Fill {
    kMore,        // the melody goes on after this block
    kMelodyOver,  // no events after this block (the block may still hold some)
    kMalformed,   // an event that cannot be read: this block must not be played
  };

  MelodyBlocks(MelodyTracks tracks, bool loop) : tracks_(std::move(tracks)), loop_(loop) {}

  Fill FillBlock(MidiBlock& block);

 private:
  // Reads up to the next event to send (kMore), the end of the melody, or a malformed event.
  Fill NextToSend(MelodyEvent& event);
  void Add(MidiBlock& block, const MelodyEvent& event);
  std::uint32_t TicksPerBlock() const;

  MelodyTracks tracks_;
  bool loop_;
  std::uint32_t lastSentTick_ = 0;
  std::uint32_t tempo_ = 0;  // microseconds per quarter note; 0 before the first tempo change
  bool passSentEvents_ = false;
};
