// A melody player's stream on the multimedia system's MIDI stream: the device plays the player's
// blocks as they are and hands each one back on its own thread when it has sounded.
#pragma once

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <cstdint>
#include <memory>

#include "melody/midi_output_stream.h"

// The multimedia calls the stream makes; the program uses the system's own, a test puts
// recorders in their place.
struct WinmmMidiCalls {
  decltype(&::midiOutGetNumDevs) outputCount = ::midiOutGetNumDevs;
  decltype(&::midiStreamOpen) streamOpen = ::midiStreamOpen;
  decltype(&::midiStreamProperty) streamProperty = ::midiStreamProperty;
  decltype(&::midiOutPrepareHeader) prepareHeader = ::midiOutPrepareHeader;
  decltype(&::midiStreamOut) streamOut = ::midiStreamOut;
  decltype(&::midiStreamRestart) streamRestart = ::midiStreamRestart;
  decltype(&::midiStreamStop) streamStop = ::midiStreamStop;
  decltype(&::midiOutReset) reset = ::midiOutReset;
  decltype(&::midiOutUnprepareHeader) unprepareHeader = ::midiOutUnprepareHeader;
  decltype(&::midiStreamClose) streamClose = ::midiStreamClose;
};

// Opens a paused stream on the default MIDI output (MIDI_MAPPER) at `division` ticks per
// quarter note; nullptr when the device cannot be opened, and at once, without asking the
// device, when the system has no MIDI output at all.
std::unique_ptr<MidiOutputStream> OpenWinmmMidiStream(const WinmmMidiCalls& calls,
                                                      std::uint16_t division,
                                                      MidiOutputStream::BlockDone blockDone);
