// The SoundFont trimmed to the alarm melody, for each SoundFont given: its size beside the whole
// file's, what it keeps, the time and memory it takes to make it, in a child process of its own.
// (The memory the synthesizer takes with it: build/bench/notice/run_melody_bench.)
//
// usage: sound_font_trimming_bench SOUNDFONT...
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "melody/alarm_melody.h"
#include "sound_font/melody_sound_font.h"
#include "sound_font/sound_font_file.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
constexpr int kTimings = 5;

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

std::optional<Bytes> Trim(const std::string& path) {
  const auto source = FileBytes::Open(path);
  return source ? TrimmedSoundFont(*source, NotesOf(AlarmMelody)) : std::nullopt;
}

// Runs `measure` in a child process and prints what it reports.
void InChild(const std::function<void()>& measure) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    measure();
    std::fflush(stdout);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

void Report(const std::string& path) {
  std::printf("%s (%.1f MB)\n", path.c_str(), std::filesystem::file_size(path) / 1e6);
  InChild([&] {
    const long before = StatusKilobytes("VmRSS:");
    std::optional<Bytes> trimmed = Trim(path);
    const long peak = StatusKilobytes("VmHWM:") - before;
    std::vector<double> milliseconds;
    for (int i = 0; i < kTimings; ++i) {
      trimmed.reset();
      const auto start = Clock::now();
      trimmed = Trim(path);
      milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!trimmed) {
      std::printf("  cannot be trimmed\n");
      return;
    }
    MemoryBytes bytes(*trimmed);
    const auto kept = ReadSoundFontFile(bytes);
    std::size_t presetZones = 0, instrumentZones = 0;
    for (const auto& preset : kept->tables.presets) presetZones += preset.zones.size();
    for (const auto& instrument : kept->tables.instruments) instrumentZones += instrument.zones.size();
    std::printf("  trimmed: %.2f MB; %zu presets (%zu zones), %zu instruments (%zu zones), %zu samples\n",
                trimmed->size() / 1e6, kept->tables.presets.size(), presetZones,
                kept->tables.instruments.size(), instrumentZones, kept->tables.samples.size());
    std::printf("  trimming: at most +%.1f MB resident; %.1f ms, then best of %d %.1f ms\n",
                peak / 1024.0, milliseconds.front(), kTimings, *std::ranges::min_element(milliseconds));
  });
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) Report(argv[i]);
}
