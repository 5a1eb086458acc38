#pragma once
// Gives a window the activation and runs the thread's messages until it has held it for a while.
// Wine hears of the X server's focus changes some time after it asked for them: on a busy machine
// the news of an earlier request can arrive late and take the activation somewhere else. Once
// the window has kept it for kSettledMs, such news has arrived.
#include <windows.h>

#include "tests/ui/run_messages_win32.h"

inline bool SettleActivation(HWND window, int limitMs = 10000) {
  constexpr ULONGLONG kSettledMs = 500;
  const ULONGLONG end = GetTickCount64() + limitMs;
  ULONGLONG heldSince = 0;
  while (GetTickCount64() < end) {
    if (GetForegroundWindow() != window) {
      SetForegroundWindow(window);
      heldSince = 0;
    } else if (heldSince == 0) {
      heldSince = GetTickCount64();
    } else if (GetTickCount64() - heldSince >= kSettledMs) {
      return true;
    }
    RunMessagesFor(20);
  }
  return false;
}
