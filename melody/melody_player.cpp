#include "melody/melody_player.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr std::size_t kShortestFile = 5;
constexpr std::uint8_t kFileTag[] = {'M', 'T', 'h', 'd'};
constexpr auto kStopWait = std::chrono::milliseconds(2000);

bool IsMidiFile(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kShortestFile && std::ranges::equal(bytes.first(4), kFileTag);
}

}  // namespace

MelodyPlayer::MelodyPlayer(MidiStreamOpener openStream) : openStream_(std::move(openStream)) {}

MelodyPlayer::~MelodyPlayer() { StopMelody(); }

bool MelodyPlayer::PlayMelody(std::span<const std::uint8_t> bytes, bool loop) {
  if (!IsMidiFile(bytes)) return false;
  StopMelody();
  melody_.assign(bytes.begin(), bytes.end());
  Start(loop);
  return true;
}

// Opens the stream, fills both blocks and starts them. A bad header, a missing track chunk, no
// output, or a bad event in the first two blocks: nothing sounds.
void MelodyPlayer::Start(bool loop) {
  using Fill = MelodyBlocks::Fill;
  auto tracks = MelodyTracks::Read(melody_);
  if (!tracks) return;
  auto stream = openStream_(tracks->header().division,
                            [this](MidiBlock& block) { OnBlockDone(block); });
  if (!stream) return;

  std::lock_guard lock(mutex_);
  stream_ = std::move(stream);
  blocks_.emplace(std::move(*tracks), loop);
  state_ = State::kDraining;
  const Fill first = blocks_->FillBlock(buffers_[0]);
  const Fill second = first == Fill::kMore ? blocks_->FillBlock(buffers_[1]) : Fill::kMelodyOver;
  if (first == Fill::kMalformed || second == Fill::kMalformed) return;
  Queue(buffers_[0]);
  if (first == Fill::kMore) Queue(buffers_[1]);
  if (second == Fill::kMore) state_ = State::kPlaying;
  stream_->Restart();
}

// On the stream's thread: a block has sounded; while playing, refill it and queue it again.
void MelodyPlayer::OnBlockDone(MidiBlock& block) {
  std::lock_guard lock(mutex_);
  --queued_;
  if (state_ == State::kPlaying) {
    switch (blocks_->FillBlock(block)) {
      case MelodyBlocks::Fill::kMore:
        Queue(block);
        break;
      case MelodyBlocks::Fill::kMelodyOver:
        Queue(block);
        state_ = State::kDraining;
        break;
      case MelodyBlocks::Fill::kMalformed:
        state_ = State::kDraining;
        break;
    }
  }
  if (queued_ == 0) blocksBack_.notify_all();
}

void MelodyPlayer::Queue(MidiBlock& block) {
  if (block.count == 0) return;
  ++queued_;
  stream_->Queue(block);
}

// Stops and resets the stream so that it hands back its blocks, waits for them (at most
// 2,000 ms), then closes the stream and forgets the melody.
void MelodyPlayer::StopMelody() {
  {
    std::lock_guard lock(mutex_);
    if (melody_.empty()) return;
    state_ = State::kStopping;
  }
  if (stream_) {
    stream_->Stop();
    stream_->Reset();
    std::unique_lock lock(mutex_);
    blocksBack_.wait_for(lock, kStopWait, [this] { return queued_ == 0; });
  }
  std::unique_ptr<MidiOutputStream> closing;
  {
    std::lock_guard lock(mutex_);
    closing = std::move(stream_);
  }
  closing.reset();  // no block comes back after this
  std::lock_guard lock(mutex_);
  blocks_.reset();
  melody_.clear();
  queued_ = 0;
  state_ = State::kIdle;
}
