// Times a program's start-up as the X server sees it: from just before the program is started
// to the first map of a top-level window that belongs to it (override-redirect windows, such
// as menus and tooltips, do not count), and on to the first paint of that window that shows it
// as it settles. A window belongs to it when its _NET_WM_PID is the program's process or one of
// its descendants (a program may run under a launcher).
//
//   time_to_map [--timeout SECONDS] [--quiet MILLISECONDS] [--longest MILLISECONDS]
//               PROGRAM [ARGUMENTS...]
//
// The paint is seen through the X DAMAGE extension: every top-level window is watched from its
// creation, and after each drawing into the program's window its pixels are read back. The
// window has settled once no drawing has come for --quiet milliseconds (300), or at the latest
// --longest milliseconds (2000) after the map for a window that keeps drawing: its painted time
// is that of the first frame whose pixels equal the settled window's.
//
// Prints "MAP_MS PID WINDOW_PID WINDOW MAP_CPU_MS PAINT_MS PAINT_CPU_MS FIRST_DRAWN_MS FRAMES
// QUIET" once the window has settled: the milliseconds to the map, the program's process, the
// process that owns the window, the window's id, the processor time that the window's process had
// had at the map, all its threads together (a figure that, unlike the elapsed ones, hardly changes
// when other programs load the machine), the milliseconds to the settled paint and the processor
// time by then, the milliseconds to the first drawing of any kind into the window, the number of
// frames read back, and 1 when the window fell quiet (0 when it kept drawing until the longest
// wait); the program's own output goes to standard error. It then stays until the program ends and
// exits with its status. The program runs in a process group of its own: SIGTERM, SIGINT and
// SIGHUP are passed on to the whole group, and whatever is left of the group once the program has
// ended (helpers it started, such as a bus daemon) is ended and reaped too. Exit status 124 when
// no window was mapped or painted in time (the program is then ended), 125 when the display, its
// DAMAGE extension or the program cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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

// Milliseconds on a processor so far, all threads of the process together (those still running:
// a thread that has ended takes its time with it).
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

// Every top-level window is watched for drawing from its creation on, so that a first paint
// that comes straight after the map is seen however soon it comes.
void WatchForDrawing(Display* display, const XCreateWindowEvent& created) {
  if (created.override_redirect || created.parent != DefaultRootWindow(display)) return;
  XDamageCreate(display, created.window, XDamageReportRawRectangles);
}

// Handles the events that have come; true when one of them says something was drawn in the window.
bool DrawnSinceLastAsked(Display* display, int damageEvent, Window window) {
  bool drawn = false;
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify) WatchForDrawing(display, event.xcreatewindow);
    if (event.type == damageEvent + XDamageNotify &&
        reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window)
      drawn = true;
  }
  return drawn;
}

// The window's pixels as the X server has them now; empty when they cannot be read.
std::vector<char> Pixels(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<char> pixels(image->data, image->data + image->bytes_per_line * image->height);
  XDestroyImage(image);
  return pixels;
}

struct Frame {
  double ms;     // since the program was started
  double cpuMs;  // the window's process's processor time by then
  std::vector<char> pixels;
};

struct Timing {
  Clock::time_point started;
  Clock::time_point deadline;
  std::chrono::milliseconds quiet;
  std::chrono::milliseconds longest;  // from the map
};

struct Frames {
  std::vector<Frame> read;
  bool quiet = false;  // no drawing came for the quiet time after the last one
};

pid_t Start(char** command) {
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // Standard output is for the figures alone: what the program (or a helper it starts) prints
    // goes to standard error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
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
      if (event.type == CreateNotify) WatchForDrawing(display, event.xcreatewindow);
      if (event.type != MapNotify) continue;
      if (auto mapped = TheProgramsTopLevel(display, event.xmap, started)) return mapped;
    }
    if (waitpid(started, nullptr, WNOHANG) == started) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
  }
}

// Reads the window back after every drawing into it until it has settled: no drawing for the
// quiet time after the first, or the longest wait after the map, or the program ended, or the
// time is up.
Frames FramesUntilSettled(Display* display, int damageEvent, const Mapped& mapped, pid_t started,
                          const Timing& timing) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  const auto longest = std::min(timing.deadline, Clock::now() + timing.longest);
  Frames frames;
  bool drawn = false;
  Clock::time_point lastRead;
  for (;;) {
    drawn = DrawnSinceLastAsked(display, damageEvent, mapped.window) || drawn;
    if (drawn) {
      Frame frame{MillisecondsSince(timing.started), CpuMilliseconds(mapped.owner), {}};
      frame.pixels = Pixels(display, mapped.window);
      // What was drawn while the pixels were read may be in them already: such a frame counts
      // from the moment it was read, and is read again.
      drawn = DrawnSinceLastAsked(display, damageEvent, mapped.window);
      if (drawn) frame.ms = MillisecondsSince(timing.started);
      lastRead = Clock::now();
      if (!frame.pixels.empty()) frames.read.push_back(std::move(frame));
      continue;
    }
    if (waitpid(started, nullptr, WNOHANG) == started) break;
    if (!frames.read.empty() && Clock::now() >= lastRead + timing.quiet) {
      frames.quiet = true;
      break;
    }
    const auto until = frames.read.empty() ? timing.deadline : std::min(longest, lastRead + timing.quiet);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) break;
    poll(&connection, 1, static_cast<int>(left.count()) + 1);
  }
  return frames;
}

// The first frame whose pixels equal the settled window's, the last one read.
const Frame& SettledPaint(const std::vector<Frame>& frames) {
  return *std::find_if(frames.begin(), frames.end(),
                       [&](const Frame& frame) { return frame.pixels == frames.back().pixels; });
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
  int quietMilliseconds = 300;
  int longestMilliseconds = 2000;
  for (; first + 1 < argc; first += 2) {
    if (std::strcmp(argv[first], "--timeout") == 0) timeoutSeconds = std::atof(argv[first + 1]);
    else if (std::strcmp(argv[first], "--quiet") == 0) quietMilliseconds = std::atoi(argv[first + 1]);
    else if (std::strcmp(argv[first], "--longest") == 0) longestMilliseconds = std::atoi(argv[first + 1]);
    else break;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: time_to_map [--timeout SECONDS] [--quiet MILLISECONDS] "
                         "[--longest MILLISECONDS] PROGRAM [ARGUMENTS...]\n");
    return 125;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "time_to_map: cannot open the display\n");
    return 125;
  }
  int damageEvent = 0, damageError = 0, damageMajor = 1, damageMinor = 1;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XDamageQueryVersion(display, &damageMajor, &damageMinor)) {
    std::fprintf(stderr, "time_to_map: the display has no DAMAGE extension\n");
    return 125;
  }
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  for (int passed : {SIGTERM, SIGINT, SIGHUP}) std::signal(passed, PassOn);
  // Helpers that the program's processes leave behind come to us, so that they can be reaped.
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  Timing timing;
  timing.started = Clock::now();
  timing.deadline = timing.started + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(timeoutSeconds));
  timing.quiet = std::chrono::milliseconds(quietMilliseconds);
  timing.longest = std::chrono::milliseconds(longestMilliseconds);
  program = Start(argv + first);
  if (program < 0) return 125;
  const auto mapped = WaitForMap(display, program, timing.deadline);
  if (!mapped) {
    std::fprintf(stderr, "time_to_map: no window of %s was mapped\n", argv[first]);
    kill(-program, SIGTERM);
    EndOf(program);
    return 124;
  }
  const double mapMs = MillisecondsSince(timing.started);
  const double mapCpuMs = CpuMilliseconds(mapped->owner);
  const auto frames = FramesUntilSettled(display, damageEvent, *mapped, program, timing);
  if (frames.read.empty()) {
    std::fprintf(stderr, "time_to_map: the window of %s was never painted\n", argv[first]);
    kill(-program, SIGTERM);
    EndOf(program);
    return 124;
  }
  const Frame& painted = SettledPaint(frames.read);
  std::printf("%.1f %d %d 0x%lx %.1f %.1f %.1f %.1f %zu %d\n", mapMs, static_cast<int>(program),
              static_cast<int>(mapped->owner), mapped->window, mapCpuMs, painted.ms,
              painted.cpuMs, frames.read.front().ms, frames.read.size(), frames.quiet ? 1 : 0);
  std::fflush(stdout);
  XCloseDisplay(display);
  return EndOf(program);
}
