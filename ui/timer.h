#pragma once
// A window's timer, read and written through its period in milliseconds (0: stopped).
#include <functional>
#include <memory>

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Period() const { return period_; }
  // A negative period counts as 0. Writing the current period does nothing; any other value
  // stops the timer and, when above 0, starts it again with the first tick one full period later.
  void SetPeriod(int milliseconds);
  // The tick's handler. Ticks never queue up, and a tick can run nested inside a modal loop that
  // an earlier tick's handler opened.
  void OnTick(std::function<void()> handler) { handler_ = std::move(handler); }

 private:
  // What counts the periods on this platform.
  struct Clock;

  void Elapsed();

  std::unique_ptr<Clock> clock_;
  int period_ = 0;
  std::function<void()> handler_;
};
