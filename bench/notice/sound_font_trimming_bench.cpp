// The SoundFont trimmed to the alarm melody, for each SoundFont given: its size beside the whole
// file's, what it keeps, the time to make it, and the memory FluidSynth takes for it beside the
// memory it takes for the whole file (dynamic sample loading, the melody's presets pinned, as the
// synthesizer loads it today). Each load is measured in a child process of its own.
//
// usage: sound_font_trimming_bench SOUNDFONT...
#include <fluidsynth.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "notice/alarm_melody.h"
#include "notice/melody_instruments.h"
#include "notice/melody_sound_font.h"
#include "notice/sound_font_file.h"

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

// The resident memory that a FluidSynth synthesizer adds once it has loaded `path` (none if empty).
long SynthesizerKilobytes(const std::string& path, bool dynamicLoading) {
  malloc_trim(0);
  const long before = StatusKilobytes("VmRSS:");
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", dynamicLoading);
  fluid_synth_t* synth = new_fluid_synth(settings);
  const int id = path.empty() ? 0 : fluid_synth_sfload(synth, path.c_str(), 0);
  if (id == FLUID_FAILED) return -1;
  if (dynamicLoading && !path.empty())
    for (const auto& [channel, program] : InstrumentsOf(AlarmMelody))
      fluid_synth_pin_preset(synth, id, channel == 9 ? 128 : 0, program);
  malloc_trim(0);
  return StatusKilobytes("VmRSS:") - before;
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
  InChild([&] {
    const long kilobytes = SynthesizerKilobytes("", false);
    std::printf("  FluidSynth without a SoundFont: +%.1f MB resident\n", kilobytes / 1024.0);
  });
  InChild([&] {
    const long kilobytes = SynthesizerKilobytes(path, true);
    std::printf("  FluidSynth, whole file, melody's presets pinned: +%.1f MB resident\n", kilobytes / 1024.0);
  });
  InChild([&] {
    const auto trimmed = Trim(path);
    if (!trimmed) return;
    char name[] = "/tmp/trimmed-XXXXXX";
    const int file = mkstemp(name);
    if (file < 0 || write(file, trimmed->data(), trimmed->size()) != static_cast<ssize_t>(trimmed->size())) return;
    close(file);
    const long kilobytes = SynthesizerKilobytes(name, false);
    unlink(name);
    std::printf("  FluidSynth, trimmed file, every sample loaded: +%.1f MB resident\n", kilobytes / 1024.0);
  });
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) Report(argv[i]);
}
