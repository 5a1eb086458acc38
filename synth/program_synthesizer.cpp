// The program's synthesizer, trimmed to the alarm melody.
#include "melody/alarm_melody.h"
#include "melody/melody_notes.h"
#include "synth/melody_synthesizer.h"

namespace {

// Built on the first call, and only once even if threads race for it. The lambda fills in the
// notes before construction, since the options are handed over there and loading trims the
// SoundFont to them.
MelodySynthesizer& ProgramSynthesizer() {
  static MelodySynthesizer synthesizer{[] {
    MelodySynthesizer::Options options;
    options.notes = NotesOf(AlarmMelody);
    return options;
  }()};
  return synthesizer;
}

}  // namespace

void StartMelodySynthesizer() { ProgramSynthesizer().StartLoading(); }

std::unique_ptr<MidiOutputStream> OpenSynthesizerStream(std::uint16_t division,
                                                        MidiOutputStream::BlockDone blockDone) {
  return ProgramSynthesizer().OpenStream(division, std::move(blockDone));
}
