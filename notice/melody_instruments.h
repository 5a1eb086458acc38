// The instruments a melody chooses, so that a synthesizer can read them in before it plays.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct MelodyInstrument {
  std::uint8_t channel = 0;  // 0 to 15; 9 is the drum channel
  std::uint8_t program = 0;
  bool operator==(const MelodyInstrument&) const = default;
};

// Each program change of the melody once, in the order they come; reading stops at the first
// malformed event, and bytes that are no melody choose nothing.
std::vector<MelodyInstrument> InstrumentsOf(std::span<const std::uint8_t> melody);
