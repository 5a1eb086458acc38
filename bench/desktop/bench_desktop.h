#pragma once
// What the benchmarks do with the platform's windows and event loop, beside what the program's
// own libraries do: one implementation per toolkit (Qt on Linux, Win32 on Windows), so that a
// benchmark written once measures the program on either.
#include <memory>

class TopLevelWindow;

// The toolkit's application, made before any window and kept until the last has gone.
class BenchApplication {
 public:
  // Where the windows go on Linux: on the X display, as the program chooses it, or on Qt's
  // offscreen platform unless QT_QPA_PLATFORM names another. On Windows they go to the desktop
  // either way.
  enum class Windows { kOnDisplay, kOffscreen };

  BenchApplication(int& argc, char** argv, Windows windows);
  ~BenchApplication();
  BenchApplication(const BenchApplication&) = delete;
  BenchApplication& operator=(const BenchApplication&) = delete;

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

// Runs the thread's event loop, as deep as it is called, until Quit is called from a handler
// that the loop runs.
class EventLoop {
 public:
  EventLoop();
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  void Run();
  void Quit();

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

// Runs the event loop for `milliseconds`, on a timer of the program's own kind.
void Wait(int milliseconds);

void ShowOnScreen(TopLevelWindow& window);
// Clicks the push button named `button` in the window's design, as the mouse would.
void ClickButton(TopLevelWindow& window, const char* button);
// The window shown modal over the whole program, once it is on the screen; nullptr while there
// is none.
TopLevelWindow* ModalWindowOnScreen();
// Closes the window as its close button would.
void CloseWindow(TopLevelWindow& window);
