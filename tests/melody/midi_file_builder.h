// Small Standard MIDI Files for tests, written byte by byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void AppendBigEndian(Bytes& out, std::uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) out.push_back(value >> shift & 0xFF);
}

// A header chunk (length 6 unless told) and one "MTrk" chunk per track with its true length.
inline Bytes MidiFile(std::initializer_list<Bytes> tracks, std::uint16_t division = 120,
                      std::uint32_t headerLength = 6) {
  Bytes file{'M', 'T', 'h', 'd'};
  AppendBigEndian(file, headerLength, 4);
  AppendBigEndian(file, 1, 2);
  AppendBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
  AppendBigEndian(file, division, 2);
  for (const auto& track : tracks) {
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    AppendBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
  }
  return file;
}

inline const Bytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
