#include <windows.h>

#include "bench/desktop/bench_desktop.h"
#include "ui/message_loop_win32.h"
#include "ui/widgets_win32.h"

// Win32 needs nothing made before the first window.
struct BenchApplication::Toolkit {};

BenchApplication::BenchApplication(int&, char**, Windows) {}
BenchApplication::~BenchApplication() = default;

struct EventLoop::Toolkit {
  bool running = false;
};

EventLoop::EventLoop() : toolkit_(std::make_unique<Toolkit>()) {}
EventLoop::~EventLoop() = default;

void EventLoop::Run() {
  toolkit_->running = true;
  RunNestedLoop([this] { return toolkit_->running; });
}

void EventLoop::Quit() { toolkit_->running = false; }

void ShowOnScreen(TopLevelWindow& window) { ShowWindow(window.hwnd, SW_SHOW); }

void ClickButton(TopLevelWindow& window, const char* button) {
  SendMessageW(window.Control(button)->hwnd, BM_CLICK, 0, 0);
}

namespace {

// The thread's windows built from designs that are on the screen, and whether each takes input.
struct ShownWindows {
  TopLevelWindow* enabled = nullptr;
  bool anyDisabled = false;
};

BOOL CALLBACK Note(HWND hwnd, LPARAM shown) {
  TopLevelWindow* window = TopLevelWindow::Of(hwnd);
  if (!window || !IsWindowVisible(hwnd)) return TRUE;
  auto& windows = *reinterpret_cast<ShownWindows*>(shown);
  if (IsWindowEnabled(hwnd)) {
    windows.enabled = window;
  } else {
    windows.anyDisabled = true;
  }
  return TRUE;
}

}  // namespace

// A modal window has taken the input from every other window of the thread (ui/modal_window.h).
TopLevelWindow* ModalWindowOnScreen() {
  ShownWindows shown;
  EnumThreadWindows(GetCurrentThreadId(), Note, reinterpret_cast<LPARAM>(&shown));
  return shown.anyDisabled ? shown.enabled : nullptr;
}

void CloseWindow(TopLevelWindow& window) { SendMessageW(window.hwnd, WM_CLOSE, 0, 0); }
