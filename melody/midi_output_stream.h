// The MIDI output the melody player plays on: a stream of timed events handed over in blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// One event of an output block: ticks since the previous event of the stream, the stream id
// (always 0), and the event word. The word's top byte is its type; below it a short MIDI
// message holds status, first and second data byte from the lowest byte up, and a tempo
// change holds microseconds per quarter note.
struct StreamEvent {
  std::uint32_t delta = 0;
  std::uint32_t streamId = 0;
  std::uint32_t event = 0;
};
static_assert(sizeof(StreamEvent) == 12);

enum class StreamEventType : std::uint8_t { kShortMessage = 0x00, kTempo = 0x01 };

constexpr std::uint32_t ShortMessageEvent(std::uint8_t status, std::uint8_t data1,
                                          std::uint8_t data2) {
  return status | data1 << 8 | data2 << 16;
}
constexpr std::uint32_t TempoEvent(std::uint32_t microsPerQuarter) {
  return static_cast<std::uint32_t>(StreamEventType::kTempo) << 24 | (microsPerQuarter & 0xFFFFFF);
}
constexpr StreamEventType TypeOf(std::uint32_t event) {
  return static_cast<StreamEventType>(event >> 24);
}
constexpr std::uint32_t ParametersOf(std::uint32_t event) { return event & 0xFFFFFF; }

// A block of 1,024 bytes: room for 85 events.
struct MidiBlock {
  static constexpr std::size_t kBytes = 1024;
  static constexpr std::size_t kCapacity = kBytes / sizeof(StreamEvent);
  std::array<StreamEvent, kCapacity> events{};
  std::size_t count = 0;
};

// An open stream starts paused. It plays each event at the time its delta, the division and the
// latest tempo change give (500,000 microseconds per quarter note until the first one).
class MidiOutputStream {
 public:
  // Hands a queued block back: played to its end, or returned unplayed by Stop. It runs on a
  // thread of the stream's own, or on the thread that calls Stop; never after the stream is gone.
  using BlockDone = std::function<void(MidiBlock&)>;

  virtual ~MidiOutputStream() = default;  // closes the stream

  // The block stays the caller's and must not change until it comes back.
  virtual void Queue(MidiBlock& block) = 0;
  virtual void Restart() = 0;
  // Pauses and hands back every queued block.
  virtual void Stop() = 0;
  // Silences at once every note this stream sounds, and nothing of any other stream.
  virtual void Reset() = 0;
};

// Opens a paused stream timed by `division` ticks per quarter note; nullptr when no output can
// be opened.
using MidiStreamOpener = std::function<std::unique_ptr<MidiOutputStream>(
    std::uint16_t division, MidiOutputStream::BlockDone blockDone)>;
