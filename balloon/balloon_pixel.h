#pragma once
// Pixels as 32-bit 0xAARRGGBB words, the layout Qt's 32-bit image formats keep in memory.
#include <cstdint>

#include "balloon/balloon_settings.h"

namespace balloon {

constexpr std::uint32_t Argb(int alpha, int red, int green, int blue) {
  return std::uint32_t(alpha) << 24 | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 |
         std::uint32_t(blue);
}
constexpr std::uint32_t Opaque(Rgb c) { return Argb(255, c.red, c.green, c.blue); }

constexpr int AlphaOf(std::uint32_t p) { return int(p >> 24 & 0xff); }
constexpr int RedOf(std::uint32_t p) { return int(p >> 16 & 0xff); }
constexpr int GreenOf(std::uint32_t p) { return int(p >> 8 & 0xff); }
constexpr int BlueOf(std::uint32_t p) { return int(p & 0xff); }

}  // namespace balloon
