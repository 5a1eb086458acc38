// The program's melody players sound on the system's default MIDI output.
#include "synth/program_midi_stream.h"

#include "synth/winmm_midi_stream_win32.h"

std::unique_ptr<MidiOutputStream> OpenSynthesizerStream(std::uint16_t division,
                                                        MidiOutputStream::BlockDone blockDone) {
  return OpenWinmmMidiStream(WinmmMidiCalls{}, division, std::move(blockDone));
}
