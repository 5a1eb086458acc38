/*
 * Cuts a MIDI file into one span per track over the caller's bytes and hands out their events
 * merged by time. Each track keeps its read position and the absolute tick of its waiting event.
 * Next picks the earliest track, lets ReadEvent decode there, then reads the delta that follows,
 * so the next comparison has its tick ready.
 */
#include "melody/melody_tracks.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kChunkHeaderSize = 8;

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  for (auto byte : bytes) value = value << 8 | byte;
  return value;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + at);
}

// A variable-length quantity: 7 bits a byte, most significant first, top bit set on every
// byte but the last. Nothing when it runs past the end of `data`.
std::optional<std::uint32_t> ReadVariableLength(std::span<const std::uint8_t> data,
                                                std::size_t& position) {
  // 0x81 0x48 gives 1, then 1 << 7 | 0x48 = 200.
  std::uint32_t value = 0;
  while (position < data.size()) {
    const std::uint8_t byte = data[position++];
    value = value << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) return value;
  }
  return std::nullopt;
}

// Program change and channel pressure carry one data byte, the other channel messages two. Only
// meant for statuses from 0x80 to 0xEF.
std::uint8_t DataBytesOf(std::uint8_t status) {
  return status >= 0xC0 && status <= 0xDF ? 1 : 2;
}

}  // namespace

std::optional<MelodyTracks> MelodyTracks::Read(std::span<const std::uint8_t> bytes) {
  // The size test has to come first: it keeps this subspan and the header reads below inside the
  // bytes.
  if (bytes.size() < kHeaderSize || BigEndian(bytes.subspan(4, 4)) != 6) return std::nullopt;
  MelodyTracks melody;
  melody.header_ = {static_cast<std::uint16_t>(BigEndian(bytes.subspan(8, 2))),
                    static_cast<std::uint16_t>(BigEndian(bytes.subspan(10, 2))),
                    static_cast<std::uint16_t>(BigEndian(bytes.subspan(12, 2)))};
  std::size_t at = kHeaderSize;
  for (int i = 0; i < melody.header_.trackCount; ++i) {
    if (!HasTag(bytes, at, "MTrk") || bytes.size() < at + kChunkHeaderSize) return std::nullopt;
    const std::size_t start = at + kChunkHeaderSize;
    // A track that claims 100 bytes where 40 are left gets those 40.
    const std::size_t length =
        std::min<std::size_t>(BigEndian(bytes.subspan(at + 4, 4)), bytes.size() - start);
    Track track;
    track.data = bytes.subspan(start, length);
    melody.tracks_.push_back(track);
    at = start + length;
  }
  melody.Rewind();
  return melody;
}

bool MelodyTracks::Ended() const {
  return std::ranges::all_of(tracks_, &Track::ended);
}

void MelodyTracks::Rewind() {
  for (auto& track : tracks_) Start(track);
}

void MelodyTracks::Start(Track& track) {
  track.position = 0;
  track.runningStatus = 0;
  track.nextTick = 0;
  track.broken = false;
  // An empty track has no delta to read and counts as ended at once, so Next never picks it.
  track.ended = track.data.empty();
  if (!track.ended) ReadDelta(track);
}

void MelodyTracks::ReadDelta(Track& track) {
  const auto delta = ReadVariableLength(track.data, track.position);
  // Adding keeps nextTick absolute. A broken track keeps its old tick, and its next ReadEvent
  // reports a malformed event.
  if (delta) track.nextTick += *delta;
  else track.broken = true;
}

MelodyEvent MelodyTracks::Next() {
  auto earliest = tracks_.end();
  for (auto track = tracks_.begin(); track != tracks_.end(); ++track)
    if (!track->ended && (earliest == tracks_.end() || track->nextTick < earliest->nextTick))
      earliest = track;
  auto event = ReadEvent(*earliest);
  // After a malformed event the track neither ends nor gets a new delta, so a caller must stop
  // there: waiting for Ended could loop forever.
  if (event.kind == MelodyEvent::Kind::kEndOfTrack) earliest->ended = true;
  else if (event.kind != MelodyEvent::Kind::kMalformed) ReadDelta(*earliest);
  return event;
}

MelodyEvent MelodyTracks::ReadEvent(Track& track) {
  using Kind = MelodyEvent::Kind;
  MelodyEvent event;
  event.tick = track.nextTick;
  const auto& data = track.data;
  auto& at = track.position;
  // The event starts out as kMalformed, so each early return below reports just that.
  if (track.broken || at >= data.size()) return event;
  std::uint8_t status = data[at];
  // Running status: in 90 3C 40 00 3E 40 the second event starts with 3E and reuses 90.
  if (status < 0x80) {
    if (!track.runningStatus) return event;
    status = track.runningStatus;
  } else {
    ++at;
  }

  if (status < 0xF0) {
    const std::uint8_t count = DataBytesOf(status);
    // `at` never exceeds the size here, so the subtraction cannot wrap.
    if (data.size() - at < count) return event;
    track.runningStatus = status;
    event.kind = Kind::kChannelMessage;
    event.status = status;
    event.data1 = data[at];
    event.data2 = count == 2 ? data[at + 1] : 0;
    at += count;
    return event;
  }
  if (status != 0xF0 && status != 0xF7 && status != 0xFF) return event;

  std::uint8_t type = 0;
  if (status == 0xFF) {
    if (at >= data.size()) return event;
    type = data[at++];
  }
  const auto length = ReadVariableLength(data, at);
  if (!length || data.size() - at < *length) return event;
  const auto payload = data.subspan(at, *length);
  at += *length;
  if (status == 0xFF && type == 0x2F) {
    event.kind = Kind::kEndOfTrack;
  } else if (status == 0xFF && type == 0x51) {
    // Only the first three bytes count: 07 A1 20 is 500,000 microseconds.
    if (payload.size() < 3) return event;
    event.kind = Kind::kTempo;
    event.microsPerQuarter = BigEndian(payload.first(3));
  } else {
    event.kind = Kind::kDropped;
  }
  return event;
}
