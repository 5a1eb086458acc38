// Soak: the alarm action over and over, as a long-running program would see it. On a real main
// window with its real balloon, the alarm action (melody restarted on the alarm's player on the
// synthesizer, balloon replaced) runs every 500 ms, 1,000 times; then the About window, with
// its own looping melody, is opened and closed 200 times. The synthesizer renders to memory at
// the pace of a sound card. Reports resident memory after round 100 and at the end (it must
// grow by less than 5 %), that the melody and the balloon were there every round, and that no
// note sounds once both players have stopped. Run it on an X display, e.g. a virtual one:
//   xvfb-run -a -s '-screen 0 1024x768x24' build/bench/soak/soak [--rounds N] [--about N]
//       [--interval MS] [--soundfont FILE]
// Exit status 0 when every check holds.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "alarm/help_about_windows.h"
#include "alarm/main_window.h"
#include "ui/platform_choice_qt.h"
#include "bench/soak/memory_sound_device.h"
#include "alarm/sound_alarm.h"
#include "balloon/balloon_tip.h"
#include "melody/melody_player.h"
#include "synth/melody_synthesizer.h"
#include "ui/top_level_window_qt.h"

namespace {

constexpr int kReferenceRound = 100;
constexpr double kMaxGrowth = 0.05;
constexpr float kAudible = 1e-3f;  // -60 dBFS
constexpr int kAboutOpenMs = 50;

struct Options {
  int rounds = 1000;
  int abouts = 200;
  int intervalMs = 500;
  std::vector<std::string> soundFonts = MelodySynthesizer::StandardSoundFonts();
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--rounds") options.rounds = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--about") options.abouts = std::max(0, std::atoi(argv[i + 1]));
    else if (flag == "--interval") options.intervalMs = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--soundfont") options.soundFonts = {argv[i + 1]};
    else return false;
  }
  return argc % 2 == 1;
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

struct AlarmRounds {
  int rounds = 0;
  int heard = 0;     // rounds during which the melody sounded
  int balloons = 0;  // rounds after which the balloon was up
  long residentAtReference = 0;
};

// The alarm action every `intervalMs`, `rounds` times; whether the melody sounded is read from
// the device over each interval.
AlarmRounds RunAlarmRounds(const Options& options, MelodyPlayer& alarmPlayer, BalloonTip& 气球提示框1,
                           MemorySoundDevice& device) {
  AlarmRounds result;
  const int reference = std::min(kReferenceRound, options.rounds);
  QEventLoop loop;
  QTimer every;
  QObject::connect(&every, &QTimer::timeout, [&] {
    if (result.rounds > 0 && device.TakePeak() > kAudible) ++result.heard;
    if (result.rounds == options.rounds) {
      loop.quit();
      return;
    }
    SoundAlarm(alarmPlayer, 气球提示框1);
    ++result.rounds;
    if (气球提示框1.Balloon()) ++result.balloons;
    if (result.rounds == reference) result.residentAtReference = ResidentKiB();
  });
  every.start(options.intervalMs);
  loop.exec();
  return result;
}

// Closes the modal window once it is on the screen and has been open a moment.
void CloseWhenUp(int& closed) {
  QTimer::singleShot(10, [&closed] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) {
      CloseWhenUp(closed);
      return;
    }
    QTimer::singleShot(kAboutOpenMs, modal, [modal, &closed] {
      modal->close();
      ++closed;
    });
  });
}

int OpenAndCloseAbout(int times, const MidiStreamOpener& opener) {
  int closed = 0;
  for (int i = 0; i < times; ++i) {
    CloseWhenUp(closed);
    OpenAboutWindow(opener);
  }
  return closed;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  ChooseQtPlatform();
  QApplication app(argc, argv);
  WithdrawQtPlatformChoice();
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: soak [--rounds N] [--about N] [--interval MS] [--soundfont FILE]\n");
    return 2;
  }

  MelodySynthesizer::Options synthesizerOptions;
  synthesizerOptions.soundFonts = options.soundFonts;
  synthesizerOptions.toSoundDevice = false;
  MelodySynthesizer synthesizer(synthesizerOptions);
  if (synthesizer.WaitUntilLoaded() != MelodySynthesizer::State::kReady) {
    std::fprintf(stderr, "soak: no SoundFont could be loaded\n");
    return 1;
  }
  MemorySoundDevice device(synthesizer);
  const MidiStreamOpener opener = [&](std::uint16_t division, MidiOutputStream::BlockDone done) {
    return synthesizer.OpenStream(division, std::move(done));
  };

  auto window = MainWindow::Build();
  if (!window) return 1;
  window->Widget().show();
  BalloonTip 气球提示框1(window->Widget());
  MelodyPlayer alarmPlayer(opener);

  const long residentAtStart = ResidentKiB();
  const AlarmRounds alarms = RunAlarmRounds(options, alarmPlayer, 气球提示框1, device);
  const long residentAfterAlarms = ResidentKiB();
  const int aboutsClosed = OpenAndCloseAbout(options.abouts, opener);
  const long residentAtEnd = ResidentKiB();

  alarmPlayer.StopMelody();
  气球提示框1.HideBalloon();
  Wait(100);
  const int voicesAfterStop = synthesizer.SoundingVoices();
  Wait(2000);  // the reverb's tail dies away
  device.TakePeak();
  Wait(500);
  const float peakAfterStop = device.TakePeak();

  const double growth =
      double(residentAtEnd - alarms.residentAtReference) / double(alarms.residentAtReference);
  const bool grewLittle = growth < kMaxGrowth;
  const bool everyRound = alarms.heard == alarms.rounds && alarms.balloons == alarms.rounds;
  const bool everyAbout = aboutsClosed == options.abouts;
  const bool silent = voicesAfterStop == 0 && peakAfterStop <= kAudible;

  std::printf("alarm action: %d rounds at %d ms; melody heard in %d, balloon up after %d\n",
              alarms.rounds, options.intervalMs, alarms.heard, alarms.balloons);
  std::printf("About window: opened and closed %d of %d times\n", aboutsClosed, options.abouts);
  std::printf("resident memory: %ld KiB at start, %ld KiB after round %d, %ld KiB after the last round, "
              "%ld KiB at the end\n",
              residentAtStart, alarms.residentAtReference, std::min(kReferenceRound, options.rounds),
              residentAfterAlarms, residentAtEnd);
  std::printf("growth from round %d to the end: %+.2f %% (goal < 5 %%): %s\n",
              std::min(kReferenceRound, options.rounds), growth * 100, Verdict(grewLittle));
  std::printf("after both players stopped: %d voices sounding, loudest sample %.2g: %s\n",
              voicesAfterStop, peakAfterStop, Verdict(silent));
  std::printf("melody and balloon every round: %s; every About window closed: %s\n",
              Verdict(everyRound), Verdict(everyAbout));
  return grewLittle && silent && everyRound && everyAbout ? 0 : 1;
}
