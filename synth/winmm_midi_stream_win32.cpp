#include "synth/winmm_midi_stream_win32.h"

#include <algorithm>
#include <cstddef>
#include <list>
#include <mutex>

namespace {

// A block goes to the device as it is: its events are the system's stream events without
// parameters, and their types are the system's.
static_assert(offsetof(MIDIEVENT, dwDeltaTime) == offsetof(StreamEvent, delta));
static_assert(offsetof(MIDIEVENT, dwStreamID) == offsetof(StreamEvent, streamId));
static_assert(offsetof(MIDIEVENT, dwEvent) == offsetof(StreamEvent, event));
static_assert(offsetof(MIDIEVENT, dwParms) == sizeof(StreamEvent));
static_assert(MEVT_SHORTMSG == static_cast<BYTE>(StreamEventType::kShortMessage));
static_assert(MEVT_TEMPO == static_cast<BYTE>(StreamEventType::kTempo));

class WinmmMidiStream final : public MidiOutputStream {
 public:
  WinmmMidiStream(const WinmmMidiCalls& calls, BlockDone blockDone)
      : calls_(calls), blockDone_(std::move(blockDone)) {}

  bool Open(std::uint16_t division) {
    UINT device = MIDI_MAPPER;
    if (calls_.streamOpen(&stream_, &device, 1, reinterpret_cast<DWORD_PTR>(&OnDeviceMessage),
                          reinterpret_cast<DWORD_PTR>(this),
                          CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
      stream_ = nullptr;
      return false;
    }
    MIDIPROPTIMEDIV timeDivision{sizeof(MIDIPROPTIMEDIV), division};
    calls_.streamProperty(stream_, reinterpret_cast<LPBYTE>(&timeDivision),
                          MIDIPROP_SET | MIDIPROP_TIMEDIV);
    return true;
  }

  // Blocks the device still holds after the player's wait are unprepared and closed regardless:
  // the device's refusals are ignored, and nothing it returns later reaches the player.
  ~WinmmMidiStream() override {
    if (stream_ == nullptr) return;
    {
      std::lock_guard lock(closing_);
      closed_ = true;
    }
    for (MIDIHDR& header : headers_) calls_.unprepareHeader(Output(), &header, sizeof(MIDIHDR));
    calls_.streamClose(stream_);
  }

  // A block is prepared the first time it comes and stays prepared until the stream closes, so
  // that a refill on the device's thread only sends it again.
  void Queue(MidiBlock& block) override {
    auto header = std::ranges::find(headers_, reinterpret_cast<DWORD_PTR>(&block), &MIDIHDR::dwUser);
    if (header == headers_.end()) {
      header = headers_.insert(headers_.end(), MIDIHDR{});
      header->lpData = reinterpret_cast<LPSTR>(block.events.data());
      header->dwBufferLength = sizeof(block.events);
      header->dwUser = reinterpret_cast<DWORD_PTR>(&block);
      calls_.prepareHeader(Output(), &*header, sizeof(MIDIHDR));
    }
    header->dwBytesRecorded = static_cast<DWORD>(block.count * sizeof(StreamEvent));
    calls_.streamOut(stream_, &*header, sizeof(MIDIHDR));
  }

  void Restart() override { calls_.streamRestart(stream_); }
  void Stop() override { calls_.streamStop(stream_); }
  void Reset() override { calls_.reset(Output()); }

 private:
  static void CALLBACK OnDeviceMessage(HMIDIOUT, UINT message, DWORD_PTR instance,
                                       DWORD_PTR param1, DWORD_PTR) {
    if (message != MOM_DONE) return;
    auto& self = *reinterpret_cast<WinmmMidiStream*>(instance);
    const auto& header = *reinterpret_cast<const MIDIHDR*>(param1);
    std::lock_guard lock(self.closing_);
    if (!self.closed_) self.blockDone_(*reinterpret_cast<MidiBlock*>(header.dwUser));
  }

  HMIDIOUT Output() const { return reinterpret_cast<HMIDIOUT>(stream_); }

  const WinmmMidiCalls calls_;
  const BlockDone blockDone_;
  HMIDISTRM stream_ = nullptr;
  std::list<MIDIHDR> headers_;  // one per block, at an address that does not move
  std::mutex closing_;  // between the device's thread and the closing one
  bool closed_ = false;
};

}  // namespace

// Wine's midiStreamOpen, when it fails, frees the stream it made but leaves it in its table of
// streams, where each later open looks it up: a program that kept asking without a MIDI output
// (Wine with no sequencer) would read freed memory at every alarm and, sooner or later, crash.
std::unique_ptr<MidiOutputStream> OpenWinmmMidiStream(const WinmmMidiCalls& calls,
                                                      std::uint16_t division,
                                                      MidiOutputStream::BlockDone blockDone) {
  if (calls.outputCount() == 0) return nullptr;
  auto stream = std::make_unique<WinmmMidiStream>(calls, std::move(blockDone));
  if (!stream->Open(division)) return nullptr;
  return stream;
}
