#include "melody/melody_blocks.h"

namespace {

constexpr std::uint64_t kBlockMilliseconds = 60;

}  // namespace

// An event is read only when the block has room for it, so an event never waits for a
// following block: it goes into the next one with its own timing.
MelodyBlocks::Fill MelodyBlocks::FillBlock(MidiBlock& block) {
  block.count = 0;
  std::uint32_t firstTick = 0;
  while (block.count < MidiBlock::kCapacity) {
    MelodyEvent event;
    if (const auto next = NextToSend(event); next != Fill::kMore) return next;
    if (block.count == 0) firstTick = event.tick;
    Add(block, event);
    if (event.tick - firstTick > TicksPerBlock()) break;
  }
  return Fill::kMore;
}

MelodyBlocks::Fill MelodyBlocks::NextToSend(MelodyEvent& event) {
  using Kind = MelodyEvent::Kind;
  for (;;) {
    if (tracks_.Ended()) {
      // A pass that sent nothing would be repeated for ever without a sound.
      if (!loop_ || !passSentEvents_) return Fill::kMelodyOver;
      tracks_.Rewind();
      lastSentTick_ = 0;
      passSentEvents_ = false;
    }
    event = tracks_.Next();
    switch (event.kind) {
      case Kind::kChannelMessage:
      case Kind::kTempo:
        return Fill::kMore;
      case Kind::kMalformed:
        return Fill::kMalformed;
      case Kind::kDropped:
      case Kind::kEndOfTrack:
        break;
    }
  }
}

void MelodyBlocks::Add(MidiBlock& block, const MelodyEvent& event) {
  auto& out = block.events[block.count++];
  out.delta = event.tick - lastSentTick_;
  out.streamId = 0;
  if (event.kind == MelodyEvent::Kind::kTempo) {
    out.event = TempoEvent(event.microsPerQuarter);
    tempo_ = event.microsPerQuarter;
  } else {
    out.event = ShortMessageEvent(event.status, event.data1, event.data2);
  }
  lastSentTick_ = event.tick;
  passSentEvents_ = true;
}

// The ticks that make 60 ms at the current tempo; before the first tempo change (or at a tempo
// of 0) any span at all closes a block.
std::uint32_t MelodyBlocks::TicksPerBlock() const {
  if (tempo_ == 0) return 0;
  return static_cast<std::uint32_t>(tracks_.header().division * kBlockMilliseconds * 1000 / tempo_);
}
