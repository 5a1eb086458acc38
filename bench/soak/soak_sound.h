#pragma once
// The soak's sound, one per platform: the output that the alarm's and the About window's melody
// players sound on, what a round can check of the melody, and whether all is silent once both
// players have stopped.
// - Linux: the program's FluidSynth synthesizer, rendered to memory at a sound card's pace
//   (MemorySoundDevice); a round counts when its melody was heard, and silence is no voice
//   sounding and no audible sample.
// - Windows: the program's own output, the default MIDI output through the multimedia system's
//   streams. Nothing here hears it: a round counts when the alarm's player asked for a new stream
//   (the melody was started afresh), and silence is no stream given to a player still open. Where
//   there is no MIDI output, as under Wine without a sound card, no stream is given and the
//   players carry on silently.
#include <memory>
#include <string>

#include "melody/midi_output_stream.h"

class SoakSound {
 public:
  SoakSound();
  ~SoakSound();
  SoakSound(const SoakSound&) = delete;
  SoakSound& operator=(const SoakSound&) = delete;

  // The platform's own command-line options, for the usage line.
  static const char* Options();
  // Takes one of them; false when `flag` is none of them.
  bool TakeOption(const std::string& flag, const char* value);
  // Makes the output ready; false, with the cause on stderr, when it cannot be.
  bool Start();

  MidiStreamOpener Opener();

  // What a round checks of the melody, in the report's words.
  static const char* RoundCheck();
  // Whether the melody passed that check since the last call.
  bool TakeRoundCheck();

  struct Silence {
    std::string figures;
    bool met;
  };
  // Once both players have stopped: waits as long as the output needs to fall silent, then reads
  // whether it has.
  Silence AfterBothStopped();

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};
