// A melody player's stream on the FluidSynth synthesizer: its own group of 16 MIDI channels, its
// queued blocks, and the times of its events in the synthesizer's frames.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "melody/stream_timeline.h"
#include "synth/fluidsynth_synthesizer.h"

namespace melody_fluidsynth {

class SynthStream final : public MidiOutputStream {
 public:
  SynthStream(MelodySynthesizer::Impl& synthesizer, int group, std::uint16_t division,
              BlockDone blockDone)
      : synthesizer_(synthesizer), group_(group), timeline_(division),
        blockDone_(std::move(blockDone)) {}
  ~SynthStream() override;

  void Queue(MidiBlock& block) override;
  void Restart() override;
  void Stop() override;
  void Reset() override;

  // With the synthesizer's mutex held: takes the events due before `endFrame`; a block played
  // to its end goes to `finish` (at most two in one call).
  template <typename Finished>
  void TakeDue(std::int64_t endFrame, Finished finish) {
    int finishedHere = 0;
    while (running_ && !queue_.empty() && finishedHere < 2) {
      MidiBlock& block = *queue_.front();
      if (nextEvent_ >= block.count) {
        queue_.pop_front();
        nextEvent_ = 0;
        ++finishedHere;
        finish(this, &block);
        continue;
      }
      const StreamEvent& event = block.events[nextEvent_];
      if (!dueFrame_) dueFrame_ = origin_ + FramesOf(timeline_.Advance(event.delta));
      if (*dueFrame_ >= endFrame) return;
      if (TypeOf(event.event) == StreamEventType::kTempo)
        timeline_.SetTempo(ParametersOf(event.event));
      synthesizer_.due.push_back({group_, {event.event, group_, *dueFrame_, synthesizer_.frames}});
      dueFrame_.reset();
      ++nextEvent_;
    }
  }

  void HandBack(MidiBlock& block) { blockDone_(block); }

 private:
  std::int64_t FramesOf(std::uint64_t micros) const {
    return static_cast<std::int64_t>(micros * synthesizer_.sampleRate / 1'000'000);
  }

  MelodySynthesizer::Impl& synthesizer_;
  const int group_;
  StreamTimeline timeline_;
  BlockDone blockDone_;
  std::deque<MidiBlock*> queue_;
  std::size_t nextEvent_ = 0;
  std::optional<std::int64_t> dueFrame_;  // of the next event, once its delta is counted
  std::int64_t origin_ = 0;  // the frame where the stream's time 0 falls
  bool running_ = false;
};

}  // namespace melody_fluidsynth
