// The alarm melody on the synthesizer, playing to the sound server, measured as a whole process:
// time in PlayMelody (first call, while the SoundFont loads, and later calls), time from
// PlayMelody to the first event handed to the synthesizer, how close each event is handed to
// its time on the synthesizer's clock, resident memory, and CPU per second of music side by side with the fluidsynth
// command-line player on the same file and SoundFont.
//
// usage: melody_playback_bench SOUNDFONT MELODY.mid SECONDS  (needs a sound server)
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "melody/alarm_melody.h"
#include "melody/melody_player.h"
#include "synth/melody_synthesizer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

long ResidentKilobytes(pid_t pid = 0) {
  std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return 0;
}

double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Stats {
  double median = 0, p99 = 0, max = 0;
};
Stats Of(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values[values.size() * 99 / 100], values.back()};
}

// PlayMelody on a synthesizer that has not started loading, as when the alarm comes before the
// warm-up: `times` fresh synthesizers, each loaded to the end before the next.
std::vector<double> FirstCalls(const std::string& soundFont, int times) {
  std::vector<double> calls;
  for (int i = 0; i < times; ++i) {
    MelodySynthesizer::Options options;
    options.soundFonts = {soundFont};
    options.notes = NotesOf(AlarmMelody);
    MelodySynthesizer synthesizer(options);
    MelodyPlayer player{[&](std::uint16_t division, MidiOutputStream::BlockDone done) {
      return synthesizer.OpenStream(division, std::move(done));
    }};
    const auto start = Clock::now();
    player.PlayMelody(AlarmMelody, true);
    calls.push_back(Milliseconds(Clock::now() - start));
    player.StopMelody();
    synthesizer.WaitUntilLoaded();
  }
  return calls;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: melody_playback_bench SOUNDFONT MELODY.mid SECONDS\n");
    return 2;
  }
  const std::string soundFont = argv[1], melodyFile = argv[2];
  const int seconds = std::stoi(argv[3]);
  std::printf("== %s\n", soundFont.c_str());
  const long rssBefore = ResidentKilobytes();

  std::mutex mutex;
  std::vector<SynthesizerHandOff> handOffs;
  std::vector<Clock::time_point> handedAt;
  MelodySynthesizer::Options options;
  options.soundFonts = {soundFont};
  options.notes = NotesOf(AlarmMelody);
  options.onHandOff = [&](const SynthesizerHandOff& handOff) {
    std::lock_guard lock(mutex);
    handOffs.push_back(handOff);
    handedAt.push_back(Clock::now());
  };
  MelodySynthesizer synthesizer(options);
  MelodyPlayer player{[&](std::uint16_t division, MidiOutputStream::BlockDone done) {
    return synthesizer.OpenStream(division, std::move(done));
  }};

  // The process's first call starts the synthesizer loading.
  auto firstStart = Clock::now();
  player.PlayMelody(AlarmMelody, true);
  const double firstCall = Milliseconds(Clock::now() - firstStart);
  player.StopMelody();
  const auto loading = Clock::now();
  if (synthesizer.WaitUntilLoaded() != MelodySynthesizer::State::kReady) {
    std::printf("no SoundFont\n");
    return 1;
  }
  std::printf("SoundFont loaded in the background in %.0f ms\n", Milliseconds(Clock::now() - loading));
  // The sound device is closed while nothing plays: the first play below opens it. The plays
  // after it restart the melody on the open device, once the sound server asks it for audio.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long rssReady = ResidentKilobytes();

  std::vector<double> laterCalls, firstEvent;
  for (int i = 0; i < 200; ++i) {
    {
      std::lock_guard lock(mutex);
      handOffs.clear();
      handedAt.clear();
    }
    const auto start = Clock::now();
    player.PlayMelody(AlarmMelody, true);
    laterCalls.push_back(Milliseconds(Clock::now() - start));
    for (;;) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      std::lock_guard lock(mutex);
      if (!handedAt.empty()) {
        firstEvent.push_back(Milliseconds(handedAt.front() - start));
        break;
      }
    }
    std::this_thread::sleep_for(i == 0 ? std::chrono::milliseconds(2000) : std::chrono::milliseconds(20));
  }

  // Play on, next to the command-line player on the same file and SoundFont.
  {
    std::lock_guard lock(mutex);
    handOffs.clear();
    handedAt.clear();
  }
  const char* command[] = {"fluidsynth", "-a", "pulseaudio", "-q", "-n", "-i",
                           soundFont.c_str(), melodyFile.c_str(), nullptr};
  pid_t other = 0;
  const bool sideBySide =
      posix_spawnp(&other, "fluidsynth", nullptr, nullptr, const_cast<char**>(command), environ) == 0;
  player.PlayMelody(AlarmMelody, true);
  std::this_thread::sleep_for(std::chrono::seconds(3));  // both SoundFonts loaded
  const double ourCpuStart = CpuSeconds(getpid());
  const double otherCpuStart = sideBySide ? CpuSeconds(other) : 0;
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double ourCpu = (CpuSeconds(getpid()) - ourCpuStart) / seconds;
  const double otherCpu = sideBySide ? (CpuSeconds(other) - otherCpuStart) / seconds : 0;
  const long rssPlaying = ResidentKilobytes();
  const long otherRss = sideBySide ? ResidentKilobytes(other) : 0;
  if (sideBySide) {
    kill(other, SIGTERM);
    waitpid(other, nullptr, 0);
  }
  player.StopMelody();

  std::vector<double> synthLate;
  {
    std::lock_guard lock(mutex);
    const double rate = synthesizer.SampleRate();
    for (std::size_t i = 0; i < handOffs.size(); ++i) {
      synthLate.push_back(std::abs(handOffs[i].handedFrame - handOffs[i].dueFrame) * 1000.0 / rate);
    }
  }

  // Once all has been quiet for a few seconds the synthesizer closes its sound device; the next
  // play opens it again, and the sound server may take a while before it asks for audio.
  std::this_thread::sleep_for(std::chrono::seconds(6));
  {
    std::lock_guard lock(mutex);
    handOffs.clear();
    handedAt.clear();
  }
  const auto reopenStart = Clock::now();
  player.PlayMelody(AlarmMelody, true);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  double reopenFirst = -1, reopenSecond = -1;
  {
    std::lock_guard lock(mutex);
    const std::int64_t second = synthesizer.SampleRate();
    for (std::size_t i = 0; i < handOffs.size(); ++i) {
      if (i == 0) reopenFirst = Milliseconds(handedAt[i] - reopenStart);
      if (handOffs[i].dueFrame - handOffs[0].dueFrame >= second) {
        reopenSecond = Milliseconds(handedAt[i] - reopenStart);
        break;
      }
    }
  }
  player.StopMelody();

  const auto firstCalls = Of(FirstCalls(soundFont, 10));

  std::printf("PlayMelody, the process's first call (synthesizer not loaded): %.3f ms\n", firstCall);
  std::printf("PlayMelody, first call on 10 more fresh synthesizers: median %.3f ms, max %.3f ms\n",
              firstCalls.median, firstCalls.max);
  std::printf("PlayMelody, later calls: median %.3f ms, max %.3f ms (%zu calls)\n",
              Of(laterCalls).median, Of(laterCalls).max, laterCalls.size());
  const auto restarts = Of(std::vector(firstEvent.begin() + 1, firstEvent.end()));
  std::printf("PlayMelody to the first event handed to the synthesizer: first play (opening the "
              "sound device) %.3f ms; restarts: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
              firstEvent.front(), restarts.median,
              restarts.p99, restarts.max);
  std::printf("play on the closed sound device: first event handed after %.1f ms, the event 1 s "
              "into the melody after %.1f ms\n", reopenFirst, reopenSecond);
  std::printf("events handed, %zu: distance from their time on the synthesizer's clock: max %.3f ms\n",
              synthLate.size(), Of(synthLate).max);
  std::printf("CPU per second of music: ours %.4f s", ourCpu);
  if (sideBySide) std::printf(", fluidsynth command line %.4f s, ratio %.2f", otherCpu, ourCpu / otherCpu);
  std::printf("\nresident memory: without synthesizer %ld kB, ready %ld kB (+%ld), playing %ld kB (+%ld)",
              rssBefore, rssReady, rssReady - rssBefore, rssPlaying, rssPlaying - rssBefore);
  if (sideBySide) std::printf("; fluidsynth command line playing %ld kB", otherRss);
  std::printf("\n");
  return 0;
}
