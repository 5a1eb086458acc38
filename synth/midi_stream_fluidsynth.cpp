/*
 * Changes a stream's state under the synthesizer's mutex, which the render loop also takes to
 * collect due events. Reset and the destructor only flag the group; the next render step silences
 * or releases it.
 */
#include "synth/midi_stream_fluidsynth.h"

namespace melody_fluidsynth {

SynthStream::~SynthStream() {
  Reset();
  std::unique_lock lock(synthesizer_.mutex);
  if (running_) --synthesizer_.runningStreams;
  synthesizer_.groups[group_] = nullptr;
  synthesizer_.releaseGroup[group_] = true;
  // The render loop hands blocks back without the lock, so it may still be using this stream.
  synthesizer_.callbacksDone.wait(lock, [this] { return !synthesizer_.inCallbacks; });
}

void SynthStream::Queue(MidiBlock& block) {
  std::lock_guard lock(synthesizer_.mutex);
  queue_.push_back(&block);
}

void SynthStream::Restart() {
  std::lock_guard lock(synthesizer_.mutex);
  if (running_) return;
  running_ = true;
  // Time goes on where it stood: at 44100 Hz, 2 s played and frame 100000 give origin 11800.
  origin_ = synthesizer_.frames - FramesOf(timeline_.Now());
  ++synthesizer_.runningStreams;
  synthesizer_.nextOpening = {};
  synthesizer_.deviceWanted.notify_one();
}

void SynthStream::Stop() {
  std::deque<MidiBlock*> handedBack;
  {
    std::lock_guard lock(synthesizer_.mutex);
    if (running_) --synthesizer_.runningStreams;
    running_ = false;
    handedBack.swap(queue_);
    nextEvent_ = 0;
    dueFrame_.reset();
  }
  // Called unlocked, as a callback that queues again takes the mutex.
  for (auto* block : handedBack) blockDone_(*block);
}

void SynthStream::Reset() {
  std::lock_guard lock(synthesizer_.mutex);
  synthesizer_.silenceGroup[group_] = true;
}

}  // namespace melody_fluidsynth
