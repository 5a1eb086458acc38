// The melody's stream on the multimedia system's MIDI stream, with recorders in place of the
// system's calls: the order of the calls, the division, the blocks' bytes, refills as the device
// hands blocks back on its own thread, and the stop sequence with a device that hands its blocks
// back and with one that keeps them.
#include "synth/winmm_midi_stream_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "melody/melody_player.h"
#include "tests/melody/midi_file_builder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::IsEmpty;

// Laid out like the fixed part of the system's MIDIEVENT: three DWORDs, 12 bytes, no parameters
// behind them. That lets a block's buffer be copied straight into a vector of these.
struct Event {
  DWORD delta;
  DWORD streamId;
  DWORD event;
  bool operator==(const Event&) const = default;
};

// Packs a message as the stream expects it: event type in the top byte, then data2, data1 and the
// status lowest. MEVT_SHORTMSG is 0, so (0x90, 60, 100) gives 0x00643C90.
DWORD ShortMessage(BYTE status, BYTE data1, BYTE data2 = 0) {
  return static_cast<DWORD>(MEVT_SHORTMSG) << 24 | data2 << 16 | data1 << 8 | status;
}
// The tempo must fit in the low 24 bits, or it would run into the event type. 500,000 is 0x07A120
// and gives 0x0107A120.
DWORD Tempo(DWORD microsPerQuarter) {
  return static_cast<DWORD>(MEVT_TEMPO) << 24 | microsPerQuarter;
}

// A MIDI device that records what the stream asks of it. The recorders reach the one device of
// the test through a pointer, since the system's calls carry no context of their own.
class RecordingMidiDevice {
 public:
  struct Sent {
    // Kept to tell one buffer from another; the events are copied out, since the same buffer is
    // refilled later.
    const MIDIHDR* header;
    std::vector<Event> events;
    std::thread::id thread;
  };

  // One device may exist at a time: a second would take over the recorders, and destroying either
  // would leave them without a device.
  RecordingMidiDevice() { current = this; }
  ~RecordingMidiDevice() { current = nullptr; }

  WinmmMidiCalls Calls() const {
    return {.outputCount = Outputs,
            .streamOpen = Open,
            .streamProperty = Property,
            .prepareHeader = Prepare,
            .streamOut = Out,
            .streamRestart = Restart,
            .streamStop = Stop,
            .reset = Reset,
            .unprepareHeader = Unprepare,
            .streamClose = Close};
  }

  // As the device's thread does when a block has sounded: marks the first queued block done and
  // hands it back through the stream's callback.
  void HandBackFirstBlock() {
    MIDIHDR* header;
    {
      // The lock covers the queue alone. HandBack runs the stream's callback, which sends the
      // refilled block through Out on this same thread, and Out takes the same non-recursive
      // mutex.
      std::lock_guard lock(mutex_);
      // At least one block must be queued; front() on an empty deque is undefined.
      header = queue_.front();
      queue_.pop_front();
    }
    HandBack(header);
  }

  // Empties the log as it reads it, so a test can drop the calls of the start and then compare
  // only what follows.
  std::vector<std::string> TakeCalls() {
    std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }
  std::vector<Sent> sent() {
    std::lock_guard lock(mutex_);
    return sent_;
  }

  UINT outputs = 1;  // MIDI outputs the system has
  bool opens = true;
  // When false, Stop leaves the blocks queued with MHDR_INQUEUE set, and Unprepare then refuses
  // them.
  bool handsBackOnStop = true;

 private:
  // Never dereferenced, only compared, so that a call on a wrong handle shows up in the log.
  static constexpr std::uintptr_t kHandle = 0x5EED;

  // The caller holds mutex_. A wrong handle changes the recorded text, so the tests' exact
  // comparisons fail without a check of their own.
  static void Record(const std::string& call, const void* handle) {
    current->calls_.push_back(call + (reinterpret_cast<std::uintptr_t>(handle) == kHandle
                                          ? ""
                                          : " on another handle"));
  }

  void HandBack(MIDIHDR* header) {
    // The flags change before the callback runs, so the stream finds the block done and no longer
    // queued, and a later Unprepare accepts it.
    header->dwFlags = (header->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    callback_(reinterpret_cast<HMIDIOUT>(kHandle), MOM_DONE, instance_,
              reinterpret_cast<DWORD_PTR>(header), 0);
  }

  // Left out of the log: a test can expect an empty list of calls even though the stream asked for
  // the number of outputs.
  static UINT WINAPI Outputs() { return current->outputs; }
  static MMRESULT WINAPI Open(LPHMIDISTRM stream, LPUINT device, DWORD streams,
                              DWORD_PTR callback, DWORD_PTR instance, DWORD flags) {
    std::lock_guard lock(current->mutex_);
    current->calls_.push_back(
        "midiStreamOpen " + (*device == MIDI_MAPPER ? std::string("MIDI_MAPPER") : "another device") +
        ", " + std::to_string(streams) + " stream, " +
        (flags == CALLBACK_FUNCTION ? "callback function" : "no callback function"));
    // The attempt is already recorded by now, but no handle, callback or instance is set.
    if (!current->opens) return MMSYSERR_BADDEVICEID;
    current->callback_ = reinterpret_cast<decltype(callback_)>(callback);
    current->instance_ = instance;
    *stream = reinterpret_cast<HMIDISTRM>(kHandle);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Property(HMIDISTRM stream, LPBYTE data, DWORD property) {
    std::lock_guard lock(current->mutex_);
    MIDIPROPTIMEDIV division;
    std::memcpy(&division, data, sizeof division);
    Record(property == (MIDIPROP_SET | MIDIPROP_TIMEDIV) && division.cbStruct == sizeof division
               ? "midiStreamProperty set time division " + std::to_string(division.dwTimeDiv)
               : "midiStreamProperty of another kind",
           stream);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Prepare(HMIDIOUT output, LPMIDIHDR header, UINT size) {
    std::lock_guard lock(current->mutex_);
    Record(size == sizeof(MIDIHDR) ? "midiOutPrepareHeader" : "midiOutPrepareHeader, bad size",
           output);
    header->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Out(HMIDISTRM stream, LPMIDIHDR header, UINT size) {
    std::lock_guard lock(current->mutex_);
    // A block is accepted only if it was prepared, its recorded bytes fit its buffer, and they
    // make up whole 12-byte events. The last check keeps the copy below from cutting an event
    // short.
    const bool good = size == sizeof(MIDIHDR) && header->dwFlags & MHDR_PREPARED &&
                      header->dwBytesRecorded <= header->dwBufferLength &&
                      header->dwBytesRecorded % sizeof(Event) == 0;
    Record(good ? "midiStreamOut" : "midiStreamOut of a bad header", stream);
    if (!good) return MMSYSERR_INVALPARAM;
    std::vector<Event> events(header->dwBytesRecorded / sizeof(Event));
    std::memcpy(events.data(), header->lpData, header->dwBytesRecorded);
    current->sent_.push_back({header, std::move(events), std::this_thread::get_id()});
    // Sending again clears the done mark of the block's last round; MHDR_PREPARED stays, so a
    // refilled block needs no new preparing.
    header->dwFlags = (header->dwFlags & ~MHDR_DONE) | MHDR_INQUEUE;
    current->queue_.push_back(header);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Restart(HMIDISTRM stream) {
    std::lock_guard lock(current->mutex_);
    Record("midiStreamRestart", stream);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Stop(HMIDISTRM stream) {
    std::deque<MIDIHDR*> handedBack;
    {
      std::lock_guard lock(current->mutex_);
      Record("midiStreamStop", stream);
      // The queue is emptied under the lock but handed back after it is released, because the
      // callback may call into these recorders again. The blocks come back on the stopping thread,
      // before Stop returns.
      if (current->handsBackOnStop) handedBack.swap(current->queue_);
    }
    for (MIDIHDR* header : handedBack) current->HandBack(header);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Reset(HMIDIOUT output) {
    std::lock_guard lock(current->mutex_);
    Record("midiOutReset", output);
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Unprepare(HMIDIOUT output, LPMIDIHDR header, UINT size) {
    std::lock_guard lock(current->mutex_);
    const bool queued = header->dwFlags & MHDR_INQUEUE;
    Record(std::string(size == sizeof(MIDIHDR) ? "midiOutUnprepareHeader"
                                               : "midiOutUnprepareHeader, bad size") +
               (queued ? " while still playing" : ""),
           output);
    // A refused block keeps its prepared flag, as nothing was undone.
    if (queued) return MIDIERR_STILLPLAYING;
    header->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
  }
  static MMRESULT WINAPI Close(HMIDISTRM stream) {
    std::lock_guard lock(current->mutex_);
    Record("midiStreamClose", stream);
    return MMSYSERR_NOERROR;
  }

  static inline RecordingMidiDevice* current = nullptr;
  // Guards the calls, sent blocks and queue below, which the test's thread and the device's
  // threads both use.
  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<Sent> sent_;
  std::deque<MIDIHDR*> queue_;
  void(CALLBACK* callback_)(HMIDIOUT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) = nullptr;
  DWORD_PTR instance_ = 0;
};

// One track at division 96: a tempo, then `count` notes one every 10 ticks, each held 5.
Bytes Melody(int count) {
  // 07 A1 20 is 500,000 microseconds per quarter. The last 0x00 is the delta time of the first
  // note.
  Bytes track{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00};
  // Each round ends with the delta time of the next event: 5 ticks to the note-off and 5 to the
  // next note-on, so notes start at 0, 10, 20 and so on.
  for (int i = 0; i < count; ++i) track = track + Bytes{0x90, 60, 100, 0x05, 0x80, 60, 0, 0x05};
  // Drops the delta time left over after the last event, since kEndOfTrack brings its own.
  track.pop_back();
  return MidiFile({track + kEndOfTrack}, 96);
}

// The system opens a stream paused, so both blocks can be queued before the restart sets it going.
const std::vector<std::string> kStart{
    "midiStreamOpen MIDI_MAPPER, 1 stream, callback function",
    "midiStreamProperty set time division 96",
    "midiOutPrepareHeader",
    "midiStreamOut",
    "midiOutPrepareHeader",
    "midiStreamOut",
    "midiStreamRestart"};

// The device is declared before the player and so outlives it: calls the player makes while it is
// destroyed still find a recorder.
class WinmmMidiStreamTest : public ::testing::Test {
 protected:
  RecordingMidiDevice device;
  MelodyPlayer player{[this](std::uint16_t division, MidiOutputStream::BlockDone blockDone) {
    return OpenWinmmMidiStream(device.Calls(), division, std::move(blockDone));
  }};
};

TEST_F(WinmmMidiStreamTest, OpensTheDefaultOutputAtTheFilesDivisionAndQueuesTwoBlocksBeforeStarting) {
  ASSERT_TRUE(player.PlayMelody(Melody(100), true));
  EXPECT_EQ(device.TakeCalls(), kStart);
  const auto sent = device.sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].header, sent[1].header);
}

TEST_F(WinmmMidiStreamTest, BlocksGoOutAsTheSystemsStreamEvents) {
  // 0x60 is 96 ticks, one quarter at this division, and comes out as the note-off's delta of 96.
  // The program change has one data byte, so its data2 stays 0.
  const auto file = MidiFile({Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                                    0x00, 0xC0, 0x05,
                                    0x00, 0x90, 60, 100,
                                    0x60, 0x80, 60, 0} + kEndOfTrack}, 96);
  ASSERT_TRUE(player.PlayMelody(file));
  std::vector<Event> events;
  // Blocks are joined first, so the check does not depend on where the stream splits the events.
  for (const auto& block : device.sent())
    events.insert(events.end(), block.events.begin(), block.events.end());
  EXPECT_THAT(events, ElementsAre(Event{0, 0, Tempo(500'000)}, Event{0, 0, ShortMessage(0xC0, 5)},
                                  Event{0, 0, ShortMessage(0x90, 60, 100)},
                                  Event{96, 0, ShortMessage(0x80, 60)}));
}

TEST_F(WinmmMidiStreamTest, EachBlockHandedBackIsRefilledAndSentAgainOnTheDevicesThread) {
  ASSERT_TRUE(player.PlayMelody(Melody(100), true));
  device.TakeCalls();
  std::vector<std::thread::id> devicesThreads;
  for (int i = 0; i < 20; ++i) {
    std::thread deviceThread([this] { device.HandBackFirstBlock(); });
    devicesThreads.push_back(deviceThread.get_id());
    // Joining before the next round keeps the refills one at a time, in a known order.
    deviceThread.join();
  }
  // Refills neither prepare a header again nor restart the stream. Each also accepts an empty
  // list; the count of 22 below, 2 from the start and 20 refills, rules that out.
  EXPECT_THAT(device.TakeCalls(), Each(std::string("midiStreamOut")));

  const auto sent = device.sent();
  ASSERT_EQ(sent.size(), 22u);
  std::vector<std::uint32_t> noteOnTicks;
  std::uint32_t tick = 0;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // Two buffers take turns, so block 2 reuses the header of block 0, block 3 that of block 1.
    // The first two were sent by the test's own thread.
    if (i >= 2) {
      EXPECT_EQ(sent[i].header, sent[i - 2].header) << "block " << i;
      EXPECT_EQ(sent[i].thread, devicesThreads[i - 2]) << "block " << i;
    }
    for (const Event& event : sent[i].events) {
      // Deltas of all events count, note-offs too, and the sum runs on across blocks. A tick lost
      // or doubled at a block's edge would shift every later note.
      tick += event.delta;
      if (event.event == ShortMessage(0x90, 60, 100)) noteOnTicks.push_back(tick);
    }
  }
  ASSERT_GE(noteOnTicks.size(), 20u);
  for (std::size_t i = 0; i < noteOnTicks.size(); ++i) EXPECT_EQ(noteOnTicks[i], 10 * i);
}

TEST_F(WinmmMidiStreamTest, StopTakesTheBlocksBackUnpreparedAndClosesTheStream) {
  ASSERT_TRUE(player.PlayMelody(Melody(100), true));
  device.TakeCalls();
  player.StopMelody();
  // No midiStreamOut appears although Stop hands both blocks back: a stopping stream does not
  // refill them. They are unprepared before the stream is closed.
  EXPECT_THAT(device.TakeCalls(),
              ElementsAre("midiStreamStop", "midiOutReset", "midiOutUnprepareHeader",
                          "midiOutUnprepareHeader", "midiStreamClose"));
}

TEST_F(WinmmMidiStreamTest, ADeviceThatKeepsItsBlocksIsClosedAfterTwoSeconds) {
  device.handsBackOnStop = false;
  ASSERT_TRUE(player.PlayMelody(Melody(100), true));
  device.TakeCalls();
  const auto start = std::chrono::steady_clock::now();
  player.StopMelody();
  // Only the lower bound is checked, so a slow machine cannot fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
  EXPECT_THAT(device.TakeCalls(),
              ElementsAre("midiStreamStop", "midiOutReset",
                          "midiOutUnprepareHeader while still playing",
                          "midiOutUnprepareHeader while still playing", "midiStreamClose"));
}

TEST_F(WinmmMidiStreamTest, ADeviceThatCannotBeOpenedLeavesThePlayerSilentUntilItCan) {
  device.opens = false;
  EXPECT_TRUE(player.PlayMelody(Melody(100), true));
  player.StopMelody();
  // After the failed open nothing else is called: no property, no block, and no close when the
  // player stops.
  EXPECT_THAT(device.TakeCalls(),
              ElementsAre("midiStreamOpen MIDI_MAPPER, 1 stream, callback function"));
  EXPECT_TRUE(device.sent().empty());

  device.opens = true;
  EXPECT_TRUE(player.PlayMelody(Melody(100), true));
  EXPECT_EQ(device.TakeCalls(), kStart);
}

// Unlike a failed open, this leaves no trace in the log, as the stream is not even tried. The same
// player opens one once an output appears.
TEST_F(WinmmMidiStreamTest, WithoutAnyMidiOutputNoStreamIsAskedForAndThePlayerStaysSilent) {
  device.outputs = 0;
  EXPECT_TRUE(player.PlayMelody(Melody(100), true));
  player.StopMelody();
  EXPECT_THAT(device.TakeCalls(), IsEmpty());

  device.outputs = 1;
  EXPECT_TRUE(player.PlayMelody(Melody(100), true));
  EXPECT_EQ(device.TakeCalls(), kStart);
}

}  // namespace
