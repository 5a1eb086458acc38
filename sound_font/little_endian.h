// Numbers stored least significant byte first, as RIFF files keep them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The number that all of `bytes` make up (at most 4).
inline std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
  return value;
}

inline void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(value >> 8 * i & 0xFF);
}
