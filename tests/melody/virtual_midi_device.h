// A MIDI output for tests: streams that play their blocks on a virtual clock that the test
// moves on, recording every event with the time it sounded.
#pragma once

#include <cstdint>
#include <vector>

#include "melody/midi_output_stream.h"

class VirtualMidiDevice {
 public:
  struct Played {
    std::uint64_t micros;  // on the virtual clock
    int stream;  // in the order the streams were opened, from 0
    std::uint32_t event;
    std::uint32_t delta;  // as the block gave it
  };

  // A MidiStreamOpener on this device; with `available` false it opens nothing.
  MidiStreamOpener Opener();
  bool available = true;

  // Moves the clock to `micros`, playing what falls due and handing back played blocks.
  void AdvanceTo(std::uint64_t micros);
  void Advance(std::uint64_t micros) { AdvanceTo(now_ + micros); }
  std::uint64_t now() const { return now_; }

  // Note-on messages (velocity above 0) of one stream, with their times.
  std::vector<Played> NotesOf(int stream) const;
  // Keys a stream has started and not yet ended or reset.
  int SoundingNotes(int stream) const;

  std::vector<Played> played;
  int opened = 0;
  int open = 0;  // streams not yet closed
  std::vector<std::size_t> queuedBlockSizes;

  class Stream;

 private:
  void Sound(int stream, std::uint32_t event);

  std::uint64_t now_ = 0;
  std::vector<Stream*> streams_;
  std::vector<std::vector<int>> sounding_;  // per stream: count per channel * 128 + key
};
