#pragma once
// A window's timer, read and written through its period in milliseconds (0: stopped).
#include <functional>
#include <memory>

class QTimer;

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
  void Elapsed();

  std::unique_ptr<QTimer> timer_;
  int period_ = 0;
  unsigned generation_ = 0;  // counts period changes; a tick from an older period is dropped
  bool tickWaiting_ = false;
  std::function<void()> handler_;
};
