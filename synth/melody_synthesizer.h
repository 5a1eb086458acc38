// The software synthesizer the melody players sound on. It loads its SoundFont on a thread of
// its own, plays to the desktop's sound server (else ALSA), and gives every player a stream of
// its own on separate MIDI channels, so that one player's stop or reset never touches another.
// Its sound device is open only while something sounds and a few seconds after. A device that
// dies with its sound server is closed; while a stream runs it is opened again as soon as the
// server is back, else at the next start.
//
// The program starts it once its main window shows (StartMelodySynthesizer) and opens its
// players' streams with OpenSynthesizerStream. Events queued before the SoundFont is ready
// start as soon as it is. Without a SoundFont or a sound device the streams stay silent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "melody/melody_notes.h"
#include "melody/midi_output_stream.h"
#include "synth/program_midi_stream.h"

// One event as it reaches the synthesizer, in sample frames of the synthesizer's output.
struct SynthesizerHandOff {
  std::uint32_t event = 0;  // as in StreamEvent::event
  int stream = 0;  // which of the open streams: 0 to 3
  std::int64_t dueFrame = 0;  // where the event's time falls
  std::int64_t handedFrame = 0;  // the first frame rendered after it was handed over
};

class MelodySynthesizer {
 public:
  struct Options {
    // Tried in this order; the first that exists is loaded.
    std::vector<std::string> soundFonts = StandardSoundFonts();
    // The notes the streams will play. The SoundFont is trimmed to the sounds they choose; one
    // that cannot be trimmed is loaded whole, and their instruments are read in while loading.
    // Either way the first play waits for no sample to be read. None: the whole SoundFont,
    // each instrument read when first chosen.
    std::vector<MelodyNote> notes;
    // Play to a sound device; without one, the owner renders with Render().
    bool toSoundDevice = true;
    // For measurements: called on the rendering thread as each event is handed over.
    std::function<void(const SynthesizerHandOff&)> onHandOff;
  };
  enum class State { kNotStarted, kLoading, kReady, kFailed };

  static std::vector<std::string> StandardSoundFonts();

  explicit MelodySynthesizer(Options options);
  ~MelodySynthesizer();
  MelodySynthesizer(const MelodySynthesizer&) = delete;
  MelodySynthesizer& operator=(const MelodySynthesizer&) = delete;

  // Starts loading on a thread of its own and returns at once; later calls do nothing.
  void StartLoading();
  // Waits until loading has ended (started if need be): kReady or kFailed.
  State WaitUntilLoaded();
  State state() const;

  // A paused stream; nullptr once loading has failed or when every channel is taken.
  std::unique_ptr<MidiOutputStream> OpenStream(std::uint16_t division,
                                               MidiOutputStream::BlockDone blockDone);

  // Without a sound device: plays the streams and renders the next frames of stereo output.
  void Render(std::span<float> left, std::span<float> right);
  int SampleRate() const;
  // Whether the loaded SoundFont is the one trimmed to the notes (else the whole file).
  bool SoundFontTrimmed() const;
  // Voices that sound now (a note can take several; a released note sounds on for a while).
  int SoundingVoices() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The program's synthesizer: the first call, or the first OpenSynthesizerStream, starts loading
// it in the background.
void StartMelodySynthesizer();
