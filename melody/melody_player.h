// A melody player: plays a Standard MIDI File on an output stream, over and over if asked,
// feeding the stream two alternating blocks that it refills as they come back. Each player
// has its own stream; two players sound at once without touching each other.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "melody/melody_blocks.h"
#include "melody/midi_output_stream.h"

class MelodyPlayer {
 public:
  explicit MelodyPlayer(MidiStreamOpener openStream);
  ~MelodyPlayer();
  MelodyPlayer(const MelodyPlayer&) = delete;
  MelodyPlayer& operator=(const MelodyPlayer&) = delete;

  // Starts `bytes` from its beginning and returns at once. False when the bytes are refused
  // (empty, 4 bytes or fewer, or not starting with "MThd"): a melody that plays goes on. True
  // otherwise, also when the melody turns out unplayable or there is no output: then the old
  // melody has stopped and nothing sounds. The bytes are copied.
  bool PlayMelody(std::span<const std::uint8_t> bytes, bool loop = false);

  // Silences the player and forgets its melody.
  void StopMelody();

 private:
  enum class State { kIdle, kPlaying, kDraining, kStopping };

  void Start(bool loop);
  void OnBlockDone(MidiBlock& block);
  void Queue(MidiBlock& block);  // with mutex_ held

  MidiStreamOpener openStream_;
  std::mutex mutex_;  // between the caller's thread and the stream's block-done thread
  std::condition_variable blocksBack_;
  std::vector<std::uint8_t> melody_;
  std::optional<MelodyBlocks> blocks_;
  std::unique_ptr<MidiOutputStream> stream_;
  std::array<MidiBlock, 2> buffers_;
  int queued_ = 0;  // blocks the stream holds
  State state_ = State::kIdle;
};
