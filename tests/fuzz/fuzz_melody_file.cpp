// Any bytes as a melody: the player must neither crash nor read outside them, and playing
// goes on in bounded steps. The output stream here plays a block as soon as it is asked to.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

#include "melody/melody_player.h"

namespace {

class ImmediateStream final : public MidiOutputStream {
 public:
  ImmediateStream(std::deque<MidiBlock*>& queued, BlockDone done)
      : queued_(queued), done_(std::move(done)) {}
  void Queue(MidiBlock& block) override { queued_.push_back(&block); }
  void Restart() override {}
  void Stop() override {
    std::deque<MidiBlock*> handedBack;
    handedBack.swap(queued_);
    for (auto* block : handedBack) done_(*block);
  }
  void Reset() override {}

  // Plays the first queued block: hands it back to the player, which refills it.
  bool PlayOne() {
    if (queued_.empty()) return false;
    MidiBlock& block = *queued_.front();
    queued_.pop_front();
    done_(block);
    return true;
  }

 private:
  std::deque<MidiBlock*>& queued_;
  BlockDone done_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::deque<MidiBlock*> queued;
  ImmediateStream* stream = nullptr;
  MelodyPlayer player{[&](std::uint16_t, MidiOutputStream::BlockDone done) {
    auto opened = std::make_unique<ImmediateStream>(queued, std::move(done));
    stream = opened.get();
    return opened;
  }};
  const std::span bytes(data, size);
  player.PlayMelody(bytes, size % 2 == 1);
  for (int played = 0; played < 256 && stream && stream->PlayOne(); ++played) {
  }
  // Refused bytes leave the melody playing; then it stops for good.
  player.PlayMelody(bytes.first(std::min<std::size_t>(size, 4)));
  if (stream) stream->PlayOne();
  player.StopMelody();
  return 0;
}
