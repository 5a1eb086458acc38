/*
 * Walks the merged events of a melody and collects its distinct pairs of channel and program.
 */
#include "notice/melody_instruments.h"

#include <algorithm>

#include "notice/melody_tracks.h"

std::vector<MelodyInstrument> InstrumentsOf(std::span<const std::uint8_t> melody) {
  constexpr std::uint32_t kProgramChange = 0xC0;
  std::vector<MelodyInstrument> instruments;
  // Unreadable bytes leave `tracks` empty, so the loop never runs and the list stays empty.
  auto tracks = MelodyTracks::Read(melody);
  while (tracks && !tracks->Ended()) {
    const MelodyEvent event = tracks->Next();
    if (event.kind == MelodyEvent::Kind::kMalformed) break;
    if (event.kind != MelodyEvent::Kind::kChannelMessage || (event.status & 0xF0) != kProgramChange)
      continue;
    // Status 0xC9 with data byte 5 gives channel 9, program 5.
    const MelodyInstrument instrument{static_cast<std::uint8_t>(event.status & 0x0F), event.data1};
    if (std::ranges::find(instruments, instrument) == instruments.end())
      instruments.push_back(instrument);
  }
  return instruments;
}
