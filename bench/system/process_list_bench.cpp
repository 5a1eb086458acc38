// How long the process box takes to get its list: the names alone, and the names filled into the
// main window's 进程组合框 as when its list drops down (on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise), each from this machine's /proc and from a fake /proc of 1,024
// processes; and, for comparison, how long `ps -e -o pid=,comm=` takes to list this machine's
// processes (start to exit, its output read through a pipe). Wall-clock time throughout.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

#include "alarm/main_window.h"
#include "system/process_list_linux.h"
#include "alarm/refresh_process_list.h"
#include "tests/system/fake_proc_tree.h"

extern char** environ;

namespace {

// Like a desktop's: most processes show their executable, some only a command line (another
// user's), some only a command name (kernel threads).
void AddDesktopLikeProcesses(FakeProcTree& tree) {
  for (std::uint32_t number = 1; number <= 1024; ++number) {
    const std::string name = "program-" + std::to_string(number % 97);
    switch (number % 5) {
      case 0: tree.Add({.number = number, .command = "kworker/" + std::to_string(number)}); break;
      case 1: tree.Add({.number = number, .command = name, .cmdline = "/usr/sbin/" + name + '\0' + "--daemon" + '\0'}); break;
      default: tree.Add({.number = number, .command = name, .exe = "/usr/bin/" + name}); break;
    }
  }
}

const FakeProcTree& FakeProcOf1024() {
  static FakeProcTree proc;
  static const bool filled = (AddDesktopLikeProcesses(proc), true);
  (void)filled;
  return proc;
}

void ProcessListThisMachine(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) count = ProcessListNames().size();
  state.counters["processes"] = static_cast<double>(count);
}

void ProcessListFake1024(benchmark::State& state) {
  const FakeProcTree& proc = FakeProcOf1024();
  std::size_t count = 0;
  for (auto _ : state) count = ProcessListNames(proc.root()).size();
  state.counters["processes"] = static_cast<double>(count);
}

// The main window whose box is filled; main() makes it and gives it up before the application.
MainWindow* mainWindow = nullptr;

MainWindowControls& MainWindowForTheBox() { return mainWindow->Controls(); }

void RefreshProcessListThisMachine(benchmark::State& state) {
  MainWindowControls& w = MainWindowForTheBox();
  for (auto _ : state) RefreshProcessList(w, ProcessListNames());
}

void RefreshProcessListFake1024(benchmark::State& state) {
  const FakeProcTree& proc = FakeProcOf1024();
  MainWindowControls& w = MainWindowForTheBox();
  for (auto _ : state) RefreshProcessList(w, ProcessListNames(proc.root()));
}

void PsThisMachine(benchmark::State& state) {
  char ps[] = "ps";
  char e[] = "-e";
  char o[] = "-o";
  char format[] = "pid=,comm=";
  char* argv[] = {ps, e, o, format, nullptr};
  std::size_t lines = 0;
  for (auto _ : state) {
    int output[2];
    if (pipe(output) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "ps", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    lines = 0;
    char buffer[65536];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) lines += std::count(buffer, buffer + n, '\n');
    close(output[0]);
    if (failed) return state.SkipWithError("ps did not start");
    waitpid(pid, nullptr, 0);
  }
  state.counters["processes"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(ProcessListThisMachine)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ProcessListFake1024)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RefreshProcessListThisMachine)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RefreshProcessListFake1024)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PsThisMachine)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::unique_ptr<MainWindow> window = MainWindow::Build();
  if (!window) return 1;
  mainWindow = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
