// Loudness of a raw recording (signed 16-bit little-endian, one channel), window by window.
// Usage: sound_levels FILE RATE WINDOW_MS
// Prints one line per whole window: its start in seconds from the recording's start and the
// root mean square of its samples (0 to 32768).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: sound_levels FILE RATE WINDOW_MS\n";
    return 2;
  }
  std::ifstream recording(argv[1], std::ios::binary);
  const long rate = std::atol(argv[2]);
  const long windowMs = std::atol(argv[3]);
  const std::size_t windowSamples = static_cast<std::size_t>(rate * windowMs / 1000);
  if (!recording || rate <= 0 || windowSamples == 0) {
    std::cerr << "sound_levels: cannot read " << argv[1] << " at " << argv[2] << " Hz in " << argv[3]
              << " ms windows\n";
    return 2;
  }
  std::vector<unsigned char> bytes(windowSamples * 2);
  for (std::size_t window = 0; recording.read(reinterpret_cast<char*>(bytes.data()), bytes.size()); ++window) {
    double sumOfSquares = 0;
    for (std::size_t i = 0; i < windowSamples; ++i) {
      const auto sample = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
      sumOfSquares += static_cast<double>(sample) * sample;
    }
    std::printf("%.3f %.1f\n", static_cast<double>(window * windowMs) / 1000,
                std::sqrt(sumOfSquares / windowSamples));
  }
  return 0;
}
