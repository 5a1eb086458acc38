// Start-up on Windows: initialises OLE for the user-interface thread, builds the main window,
// wires its events, runs its created handler, shows the window, then runs the message loop until
// the main window, the program's last, has closed.
#include <windows.h>
#include <ole2.h>

#include "alarm/alarm_actions.h"
#include "alarm/created_handler.h"
#include "alarm/main_window.h"
#include "alarm/main_window_events.h"
#include "ui/message_loop_win32.h"
#include "ui/widgets_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  OleInitialize(nullptr);
  auto window = MainWindow::Build();
  if (!window) return -1;
  OnWindowClosing(window->Widget(), [] { PostQuitMessage(0); });
  // The alarm's actions have no Windows services behind them yet: their slots stay empty, and
  // the alarm check passes over them.
  const AlarmActions actions;
  WireMainWindowEvents(window->Controls(), actions);
  MainWindowCreated(window->Controls());
  ShowWindow(window->Widget().hwnd, show);
  const int exitCode = RunMessageLoop();
  OleUninitialize();
  return exitCode;
}
