// The notes a melody plays, as a synthesizer chooses its sounds for them: each note-on's bank,
// program, key and velocity.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

struct MelodyNote {
  std::uint16_t bank = 0;  // 128 on the drum channel, else 0
  std::uint8_t program = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
  auto operator<=>(const MelodyNote&) const = default;
};

// Every distinct note of the melody, in order. A channel plays program 0 until its first program
// change; a note-on of velocity 0 is a note-off. Reading stops at the first malformed event, and
// bytes that are no melody play nothing.
std::vector<MelodyNote> NotesOf(std::span<const std::uint8_t> melody);
