// The MIDI output the program's melody players sound on: the platform's synthesizer, FluidSynth
// on Linux and the default MIDI output on Windows. Each call opens a stream of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "melody/midi_output_stream.h"

// A MidiStreamOpener on the program's synthesizer; nullptr when there is none to sound on, and
// the player stays silent.
std::unique_ptr<MidiOutputStream> OpenSynthesizerStream(std::uint16_t division,
                                                        MidiOutputStream::BlockDone blockDone);
