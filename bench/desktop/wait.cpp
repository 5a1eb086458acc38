/*
 * Waits by running a nested event loop until a timer's tick quits it.
 */
#include "bench/desktop/bench_desktop.h"
#include "ui/timer.h"

void Wait(int milliseconds) {
  EventLoop loop;
  Timer elapsed;
  elapsed.OnTick([&loop] { loop.Quit(); });
  elapsed.SetPeriod(milliseconds);
  loop.Run();
}
