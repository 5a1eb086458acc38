// Times a program's start-up as the X server sees it: from just before the program is started
// to the first map of a top-level window that belongs to it (override-redirect windows, such
// as menus and tooltips, do not count). A window belongs to it when its _NET_WM_PID is the
// program's process or one of its descendants (a program may run under a launcher).
//
//   time_to_map [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//
// Prints "MILLISECONDS PID WINDOW_PID WINDOW CPU_MILLISECONDS" once the window is mapped: the
// program's process, the process that owns the window, the window's id, and the processor time
// that the window's process has had by then, all its threads together (a figure that, unlike
// the first, hardly changes when other programs load the machine). It then stays until the program ends and
// exits with its status. The program runs in a process group of its own: SIGTERM, SIGINT and
// SIGHUP are passed on to the whole group, and whatever is left of the group once the program
// has ended (helpers it started, such as a bus daemon) is ended and reaped too. Exit status 124
// when no window was mapped in time (the program is then ended), 125 when the display or the
// program cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/prctl.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t program = 0;

void PassOn(int signal) {
  if (program > 0) kill(-program, signal);
}

std::optional<pid_t> ParentOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The command name in parentheses may hold spaces; the fields after it do not.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  char state = 0;
  int parent = 0;
  if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2) return std::nullopt;
  return parent;
}

bool DescendsFrom(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) return true;
    const auto parent = ParentOf(pid);
    if (!parent) return false;
    pid = *parent;
  }
  return false;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
  const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display, window, wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success &&
      data && format == 32 && items == 1) {
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

// Milliseconds on a processor so far, all threads of the process together.
double CpuMilliseconds(pid_t pid) {
  std::error_code error;
  std::uint64_t total = 0;
  for (const auto& task : std::filesystem::directory_iterator(
           "/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::uint64_t onCpu = 0;
    if (schedstat >> onCpu) total += onCpu;
  }
  return static_cast<double>(total) / 1e6;
}

struct Mapped {
  Window window;
  pid_t owner;
};

std::optional<Mapped> TheProgramsTopLevel(Display* display, const XMapEvent& map, pid_t started) {
  if (map.override_redirect || map.event != DefaultRootWindow(display)) return std::nullopt;
  const auto owner = WindowPid(display, map.window);
  if (!owner || !DescendsFrom(*owner, started)) return std::nullopt;
  return Mapped{map.window, *owner};
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may be gone before it is read

pid_t Start(char** command) {
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    execvp(command[0], command);
    std::fprintf(stderr, "time_to_map: cannot start %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);
  return pid;
}

// Waits for the program's first top-level map; nothing when it ends or the time is up first.
std::optional<Mapped> WaitForMap(Display* display, pid_t started, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify) continue;
      if (auto mapped = TheProgramsTopLevel(display, event.xmap, started)) return mapped;
    }
    if (waitpid(started, nullptr, WNOHANG) == started) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
  }
}

// Reaps every process left to us; true when none is left.
bool ReapAll(Clock::time_point until) {
  for (;;) {
    const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
    if (reaped < 0 && errno == ECHILD) return true;
    if (reaped > 0) continue;
    if (Clock::now() >= until) return false;
    usleep(10'000);
  }
}

// Waits for the program to end, then ends what is left of its group: the program's exit status.
int EndOf(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  kill(-pid, SIGTERM);
  if (!ReapAll(Clock::now() + std::chrono::seconds(2))) {
    kill(-pid, SIGKILL);
    ReapAll(Clock::now() + std::chrono::seconds(2));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  double timeoutSeconds = 30;
  if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
    timeoutSeconds = std::atof(argv[2]);
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: time_to_map [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n");
    return 125;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "time_to_map: cannot open the display\n");
    return 125;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  for (int passed : {SIGTERM, SIGINT, SIGHUP}) std::signal(passed, PassOn);
  // Helpers that the program's processes leave behind come to us, so that they can be reaped.
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  const auto started = Clock::now();
  program = Start(argv + first);
  if (program < 0) return 125;
  const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
  const auto mapped = WaitForMap(display, program, deadline);
  if (!mapped) {
    std::fprintf(stderr, "time_to_map: no window of %s was mapped\n", argv[first]);
    kill(-program, SIGTERM);
    EndOf(program);
    return 124;
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
  std::printf("%.1f %d %d 0x%lx %.1f\n", elapsed.count(), static_cast<int>(program),
              static_cast<int>(mapped->owner), mapped->window, CpuMilliseconds(mapped->owner));
  std::fflush(stdout);
  XCloseDisplay(display);
  return EndOf(program);
}
