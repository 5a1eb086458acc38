/*
 * Judges the melody by counting streams: those asked for, those given and those still open. The
 * opener wraps each stream it is given in a CountedStream, which forwards the calls and keeps the
 * open count current through its own lifetime. The round check compares the requests with their
 * number at the previous check, and the final check wants no stream left open.
 */
#include <string>

#include "bench/soak/soak_sound.h"
#include "synth/program_midi_stream.h"

namespace {

// A stream the program's MIDI output gave, counted among the open ones while it lives.
class CountedStream final : public MidiOutputStream {
 public:
  CountedStream(std::unique_ptr<MidiOutputStream> stream, int& open)
      : stream_(std::move(stream)), open_(open) {
    ++open_;
  }
  ~CountedStream() override { --open_; }

  void Queue(MidiBlock& block) override { stream_->Queue(block); }
  void Restart() override { stream_->Restart(); }
  void Stop() override { stream_->Stop(); }
  void Reset() override { stream_->Reset(); }

 private:
  std::unique_ptr<MidiOutputStream> stream_;
  // Refers to the counter in Output, which must therefore outlive the stream.
  int& open_;
};

}  // namespace

// The players open and close their streams on the thread that plays and stops them, this one.
struct SoakSound::Output {
  int asked = 0;
  int askedAtLastCheck = 0;
  int given = 0;
  int open = 0;
};

SoakSound::SoakSound() : output_(std::make_unique<Output>()) {}
SoakSound::~SoakSound() = default;

const char* SoakSound::Options() { return ""; }

bool SoakSound::TakeOption(const std::string&, const char*) { return false; }

bool SoakSound::Start() { return true; }

MidiStreamOpener SoakSound::Opener() {
  return [&output = *output_](std::uint16_t division,
                              MidiOutputStream::BlockDone done) -> std::unique_ptr<MidiOutputStream> {
    // Counted before the stream is opened, so a request that yields no stream still passes the
    // round check.
    ++output.asked;
    auto stream = OpenSynthesizerStream(division, std::move(done));
    if (!stream) return nullptr;
    ++output.given;
    return std::make_unique<CountedStream>(std::move(stream), output.open);
  };
}

const char* SoakSound::RoundCheck() { return "melody started afresh (a new MIDI stream asked for)"; }

bool SoakSound::TakeRoundCheck() {
  // With 7 asked for and 6 at the last check this is true; a second call straight after compares 7
  // with 7 and gives false.
  const bool asked = output_->asked > output_->askedAtLastCheck;
  output_->askedAtLastCheck = output_->asked;
  return asked;
}

SoakSound::Silence SoakSound::AfterBothStopped() {
  const Output& o = *output_;
  std::string figures = std::to_string(o.open) + " MIDI streams open; the MIDI output gave " +
                        std::to_string(o.given) + " of the " + std::to_string(o.asked) +
                        " streams asked for";
  if (o.given == 0) figures += ", so nothing sounded";
  // When no stream was ever given, the open count has stayed 0 and the check is met.
  return {figures, o.open == 0};
}
