/*
 * Plays queued MIDI blocks on a clock that moves only when a test advances it. The opener creates
 * streams numbered from 0, and the device keeps plain pointers to the open ones. Advancing the
 * clock makes each stream play what is due, record it in the device, update the count of sounding
 * keys and hand finished blocks back through its callback. A stream plays only after Restart. The
 * device must outlive its opener and streams, which refer back to it.
 */
#include "tests/melody/virtual_midi_device.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "melody/stream_timeline.h"

class VirtualMidiDevice::Stream final : public MidiOutputStream {
 public:
  Stream(VirtualMidiDevice& device, int id, std::uint16_t division, BlockDone blockDone)
      : device_(device), id_(id), timeline_(division), blockDone_(std::move(blockDone)) {}

  // The stream's key counts stay in `sounding_`, so a test can still ask for them by number after
  // closing.
  ~Stream() override {
    --device_.open;
    std::erase(device_.streams_, this);
  }

  // Keeps only the address: the block must stay alive and unchanged until it is handed back.
  void Queue(MidiBlock& block) override {
    queue_.push_back(&block);
    device_.queuedBlockSizes.push_back(block.count);
  }
  void Restart() override {
    if (running_) return;
    running_ = true;
    // Maps stream time to the device's clock: a new stream started at 500,001 plays an event of
    // delta 0 at 500,001.
    origin_ = device_.now_ - timeline_.Now();
  }
  void Stop() override {
    running_ = false;
    std::deque<MidiBlock*> handedBack;
    // The queue is emptied before the callbacks run, since a callback may queue blocks again.
    handedBack.swap(queue_);
    next_ = 0;
    due_ = -1;
    for (auto* block : handedBack) blockDone_(*block);
  }
  void Reset() override {
    auto& sounding = device_.sounding_[id_];
    std::fill(sounding.begin(), sounding.end(), 0);
  }

  // Plays every event due by the device's clock, handing back each block played to its end.
  void PlayDue() {
    while (running_ && !queue_.empty()) {
      MidiBlock& block = *queue_.front();
      // Checked before an event is read, so an empty block is simply handed back. It leaves the
      // queue first, so the callback may queue it again.
      if (next_ == block.count) {
        queue_.pop_front();
        next_ = 0;
        blockDone_(block);
        continue;
      }
      const StreamEvent& event = block.events[next_];
      // Advance moves the timeline, so it may run only once per event; `due_` keeps the result
      // while the event waits, and -1 means not yet worked out.
      if (due_ < 0) due_ = static_cast<std::int64_t>(origin_ + timeline_.Advance(event.delta));
      if (static_cast<std::uint64_t>(due_) > device_.now_) return;
      if (TypeOf(event.event) == StreamEventType::kTempo) timeline_.SetTempo(ParametersOf(event.event));
      else device_.Sound(id_, event.event);
      // Records the due time, not the clock's, so one long advance still gives exact times.
      device_.played.push_back({static_cast<std::uint64_t>(due_), id_, event.event, event.delta});
      due_ = -1;
      ++next_;
    }
  }

 private:
  VirtualMidiDevice& device_;
  const int id_;
  StreamTimeline timeline_;
  BlockDone blockDone_;
  std::deque<MidiBlock*> queue_;
  std::size_t next_ = 0;
  std::int64_t due_ = -1;
  std::uint64_t origin_ = 0;
  bool running_ = false;
};

MidiStreamOpener VirtualMidiDevice::Opener() {
  return [this](std::uint16_t division,
                MidiOutputStream::BlockDone blockDone) -> std::unique_ptr<MidiOutputStream> {
    if (!available) return nullptr;
    auto stream = std::make_unique<Stream>(*this, opened++, division, std::move(blockDone));
    ++open;
    streams_.push_back(stream.get());
    sounding_.emplace_back(16 * 128, 0);
    return stream;
  };
}

void VirtualMidiDevice::AdvanceTo(std::uint64_t micros) {
  now_ = micros;
  // Goes by index, because a callback may open or close streams and so change the vector during
  // the loop.
  for (std::size_t i = 0; i < streams_.size(); ++i) streams_[i]->PlayDue();
}

void VirtualMidiDevice::Sound(int stream, std::uint32_t event) {
  const int status = event & 0xF0;
  const int slot = (event & 0x0F) * 128 + (event >> 8 & 0x7F);
  // A note-on with velocity 0 counts as a note-off. An off for a key that is not sounding is
  // ignored, so counts stay at 0 or above.
  const bool on = status == 0x90 && (event >> 16 & 0xFF) > 0;
  const bool off = status == 0x80 || (status == 0x90 && !on);
  auto& count = sounding_[stream][slot];
  if (on) ++count;
  else if (off && count > 0) --count;
}

std::vector<VirtualMidiDevice::Played> VirtualMidiDevice::NotesOf(int stream) const {
  std::vector<Played> notes;
  for (const auto& event : played)
    if (event.stream == stream && TypeOf(event.event) == StreamEventType::kShortMessage &&
        (event.event & 0xF0) == 0x90 && (event.event >> 16 & 0xFF) > 0)
      notes.push_back(event);
  return notes;
}

int VirtualMidiDevice::SoundingNotes(int stream) const {
  const auto& counts = sounding_[stream];
  return std::accumulate(counts.begin(), counts.end(), 0);
}
