#pragma once
// Runs the thread's messages as the program's loop handles them, until done() holds or the limit
// passes; gives done() at the end.
#include <windows.h>

#include <functional>

#include "ui/message_loop_win32.h"

inline bool RunMessagesUntil(const std::function<bool()>& done, int limitMs) {
  const ULONGLONG end = GetTickCount64() + limitMs;
  MSG message;
  while (!done() && GetTickCount64() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
    Sleep(5);
  }
  return done();
}

inline void RunMessagesFor(int milliseconds) {
  RunMessagesUntil([] { return false; }, milliseconds);
}
