// Times a program's start-up as the X server sees it: from just before the program is started
// to the first map of a top-level window that belongs to it (override-redirect windows, such
// as menus and tooltips, do not count). A window belongs to it when its _NET_WM_PID is the
// program's process or one of its descendants (a program may run under a launcher).
//
//   time_to_map [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//
// Prints "MILLISECONDS PID" once the window is mapped, then stays until the program ends and
// exits with its status; SIGTERM, SIGINT and SIGHUP are passed on to the program. Exit status
// 124 when no window was mapped in time (the program is then ended), 125 when the display or
// the program cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t program = 0;

void PassOn(int signal) {
  if (program > 0) kill(program, signal);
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

bool IsTheProgramsTopLevel(Display* display, const XMapEvent& map, pid_t started) {
  if (map.override_redirect || map.event != DefaultRootWindow(display)) return false;
  const auto pid = WindowPid(display, map.window);
  return pid && DescendsFrom(*pid, started);
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a window may be gone before it is read

pid_t Start(char** command) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(command[0], command);
    std::fprintf(stderr, "time_to_map: cannot start %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
  }
  return pid;
}

// Waits for the program's first top-level map; false when it ends or the time is up first.
bool WaitForMap(Display* display, pid_t started, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && IsTheProgramsTopLevel(display, event.xmap, started)) return true;
    }
    if (waitpid(started, nullptr, WNOHANG) == started) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
  }
}

int ExitStatus(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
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

  const auto started = Clock::now();
  program = Start(argv + first);
  if (program < 0) return 125;
  const auto deadline = started + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
  if (!WaitForMap(display, program, deadline)) {
    std::fprintf(stderr, "time_to_map: no window of %s was mapped\n", argv[first]);
    kill(program, SIGTERM);
    ExitStatus(program);
    return 124;
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
  std::printf("%.1f %d\n", elapsed.count(), static_cast<int>(program));
  std::fflush(stdout);
  XCloseDisplay(display);
  return ExitStatus(program);
}
