/*
 * Walks the events of a melody, remembering each channel's program, and gathers the note-ons in a
 * set that sorts them and drops duplicates.
 */
#include "melody/melody_notes.h"

#include <array>
#include <set>

#include "melody/melody_tracks.h"

namespace {

constexpr std::uint32_t kNoteOn = 0x90;
constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kDrumChannel = 9;
constexpr std::uint16_t kDrumBank = 128;

}  // namespace

std::vector<MelodyNote> NotesOf(std::span<const std::uint8_t> melody) {
  std::set<MelodyNote> notes;
  std::array<std::uint8_t, 16> programs{};
  auto tracks = MelodyTracks::Read(melody);
  while (tracks && !tracks->Ended()) {
    const MelodyEvent event = tracks->Next();
    if (event.kind == MelodyEvent::Kind::kMalformed) break;
    if (event.kind != MelodyEvent::Kind::kChannelMessage) continue;
    // Status 0x99 splits into channel 9 and message 0x90: a note-on that gets bank 128.
    const std::uint32_t channel = event.status & 0x0F;
    const std::uint32_t message = event.status & 0xF0;
    // A change counts only for later note-ons of its channel, so event order matters.
    if (message == kProgramChange) programs[channel] = event.data1;
    if (message == kNoteOn && event.data2 > 0)
      notes.insert({channel == kDrumChannel ? kDrumBank : std::uint16_t{0}, programs[channel],
                    event.data1, event.data2});
  }
  return {notes.begin(), notes.end()};
}
