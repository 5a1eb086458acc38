// Soak: the alarm action over and over, as a long-running program would see it. On a real main
// window with its real balloon, the alarm action (melody restarted on the alarm's player, balloon
// replaced) runs every 500 ms, 1,000 times; then the About window, with its own looping melody,
// is opened and closed 200 times. Reports the process's memory after round 100 and at the end (it
// must grow by less than 5 %), that the melody and the balloon were there every round, and that
// all is silent once both players have stopped; what the melody sounds on and what is checked of
// it differ per platform (soak_sound.h). Run it on an X display, e.g. a virtual one, or under Wine:
//   xvfb-run -a -s '-screen 0 1024x768x24' build/bench/soak/soak [--rounds N] [--about N]
//       [--interval MS] [--soundfont FILE]
//   build-windows/bench/under_wine build-windows/bench/soak/soak.exe [--rounds N] [--about N]
//       [--interval MS]
// Exit status 0 when every check holds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "alarm/help_about_windows.h"
#include "alarm/main_window.h"
#include "alarm/sound_alarm.h"
#include "balloon/balloon_tip.h"
#include "bench/desktop/bench_desktop.h"
#include "bench/soak/process_memory.h"
#include "bench/soak/soak_sound.h"
#include "melody/melody_player.h"
#include "ui/timer.h"

namespace {

constexpr int kReferenceRound = 100;
constexpr double kMaxGrowth = 0.05;
constexpr int kAboutOpenMs = 50;
constexpr int kLookForModalMs = 10;

struct Options {
  int rounds = 1000;
  int abouts = 200;
  int intervalMs = 500;
};

bool Parse(int argc, char** argv, Options& options, SoakSound& sound) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--rounds") options.rounds = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--about") options.abouts = std::max(0, std::atoi(argv[i + 1]));
    else if (flag == "--interval") options.intervalMs = std::max(1, std::atoi(argv[i + 1]));
    else if (!sound.TakeOption(flag, argv[i + 1])) return false;
  }
  return argc % 2 == 1;
}

struct AlarmRounds {
  int rounds = 0;
  int melodies = 0;  // rounds whose melody passed the sound's check
  int balloons = 0;  // rounds after which the balloon was up
  std::vector<MemoryFigure> memoryAtReference;
};

// The alarm action every `intervalMs`, `rounds` times; the melody's check is read over each
// interval.
AlarmRounds RunAlarmRounds(const Options& options, MelodyPlayer& alarmPlayer, BalloonTip& 气球提示框1,
                           SoakSound& sound) {
  AlarmRounds result;
  const int reference = std::min(kReferenceRound, options.rounds);
  EventLoop loop;
  Timer every;
  every.OnTick([&] {
    if (result.rounds > 0 && sound.TakeRoundCheck()) ++result.melodies;
    if (result.rounds == options.rounds) {
      loop.Quit();
      return;
    }
    SoundAlarm(alarmPlayer, 气球提示框1);
    ++result.rounds;
    if (气球提示框1.Balloon()) ++result.balloons;
    if (result.rounds == reference) result.memoryAtReference = ProcessMemory();
  });
  every.SetPeriod(options.intervalMs);
  loop.Run();
  return result;
}

// Closes the next modal window `kAboutOpenMs` after it is first seen on the screen.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.OnTick([this] { Tick(); });
  }
  void CloseNext() {
    modal_ = nullptr;
    timer_.SetPeriod(kLookForModalMs);
  }
  int Closed() const { return closed_; }

 private:
  void Tick() {
    if (!modal_) {
      modal_ = ModalWindowOnScreen();
      if (modal_) timer_.SetPeriod(kAboutOpenMs);
      return;
    }
    timer_.SetPeriod(0);
    CloseWindow(*modal_);
    ++closed_;
  }

  Timer timer_;
  TopLevelWindow* modal_ = nullptr;
  int closed_ = 0;
};

int OpenAndCloseAbout(int times, const MidiStreamOpener& opener) {
  ModalCloser closer;
  for (int i = 0; i < times; ++i) {
    closer.CloseNext();
    OpenAboutWindow(opener);
  }
  return closer.Closed();
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  BenchApplication application(argc, argv, BenchApplication::Windows::kOnDisplay);
  Options options;
  SoakSound sound;
  if (!Parse(argc, argv, options, sound)) {
    std::fprintf(stderr, "usage: soak [--rounds N] [--about N] [--interval MS]%s\n", SoakSound::Options());
    return 2;
  }
  if (!sound.Start()) return 1;
  const MidiStreamOpener opener = sound.Opener();

  auto window = MainWindow::Build();
  if (!window) return 1;
  ShowOnScreen(window->Widget());
  BalloonTip 气球提示框1(window->Widget());
  MelodyPlayer alarmPlayer(opener);

  const std::vector<MemoryFigure> memoryAtStart = ProcessMemory();
  const AlarmRounds alarms = RunAlarmRounds(options, alarmPlayer, 气球提示框1, sound);
  const std::vector<MemoryFigure> memoryAfterAlarms = ProcessMemory();
  const int aboutsClosed = OpenAndCloseAbout(options.abouts, opener);
  const std::vector<MemoryFigure> memoryAtEnd = ProcessMemory();

  alarmPlayer.StopMelody();
  气球提示框1.HideBalloon();
  const SoakSound::Silence silence = sound.AfterBothStopped();

  const int reference = std::min(kReferenceRound, options.rounds);
  const bool everyRound = alarms.melodies == alarms.rounds && alarms.balloons == alarms.rounds;
  const bool everyAbout = aboutsClosed == options.abouts;
  std::printf("alarm action: %d rounds at %d ms; %s in %d, balloon up after %d\n", alarms.rounds,
              options.intervalMs, SoakSound::RoundCheck(), alarms.melodies, alarms.balloons);
  std::printf("About window: opened and closed %d of %d times\n", aboutsClosed, options.abouts);
  bool grewLittle = true;
  for (std::size_t i = 0; i < memoryAtEnd.size(); ++i) {
    const long atReference = alarms.memoryAtReference[i].kib;
    const double growth = double(memoryAtEnd[i].kib - atReference) / double(atReference);
    grewLittle = grewLittle && growth < kMaxGrowth;
    std::printf("%s: %ld KiB at start, %ld KiB after round %d, %ld KiB after the last round, "
                "%ld KiB at the end\n",
                memoryAtEnd[i].name, memoryAtStart[i].kib, atReference, reference,
                memoryAfterAlarms[i].kib, memoryAtEnd[i].kib);
    std::printf("growth from round %d to the end: %+.2f %% (goal < 5 %%): %s\n", reference,
                growth * 100, Verdict(growth < kMaxGrowth));
  }
  std::printf("after both players stopped: %s: %s\n", silence.figures.c_str(), Verdict(silence.met));
  std::printf("melody and balloon every round: %s; every About window closed: %s\n",
              Verdict(everyRound), Verdict(everyAbout));
  return grewLittle && silence.met && everyRound && everyAbout ? 0 : 1;
}
