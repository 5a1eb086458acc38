// Start-up on Windows: initialises OLE for the user-interface thread (documents opened by the
// run-program action may need it), builds the main window with its balloon component, binds the
// alarm's actions, wires its events, runs its created handler, shows the window, makes the
// balloon component ready, then runs the message loop until the main window, the program's last,
// has closed; a computer kept awake for the armed alarm is let go as the program ends.
#include <windows.h>
#include <ole2.h>

#include "app/test_alarm_grace.h"
#include "alarm/created_handler.h"
#include "alarm/main_window.h"
#include "alarm/main_window_events.h"
#include "alarm/program_alarm_actions.h"
#include "balloon/balloon_tip.h"
#include "ui/message_loop_win32.h"
#include "ui/widgets_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
  OleInitialize(nullptr);
  int exitCode = -1;
  if (auto window = MainWindow::Build()) {
    OnWindowClosing(window->Widget(), [] { PostQuitMessage(0); });
    BalloonTip 气球提示框1(window->Widget());
    const ProgramAlarmActions actions(window->Controls(), 气球提示框1);
    if (const auto grace = TestAlarmGrace()) window->Controls().arming.SetGrace(*grace);
    WireMainWindowEvents(window->Controls(), actions.Actions());
    MainWindowCreated(window->Controls());
    ShowWindow(window->Widget().hwnd, show);
    气球提示框1.MakeReady();
    exitCode = RunMessageLoop();
  }
  OleUninitialize();
  return exitCode;
}
