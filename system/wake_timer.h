// Waking a sleeping computer at the armed alarm's moment, where the platform lets a program ask
// for it. Windows does, through a waitable timer that resumes the computer, where the power plan
// allows wake timers. Linux gives a desktop program no way to wake the computer: there nothing is
// asked, and the program keeps the computer awake while the alarm is armed instead (KeepAwake).
// Nothing is shown or reported: where the system refuses, the computer sleeps on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class WakeTimer {
 public:
  WakeTimer();
  // Takes back the wake-up it asked for, if any.
  ~WakeTimer();
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;

  // Asks the system to wake the computer at the UTC second `secondsSince1970`, in place of any
  // moment asked before; the same moment again asks nothing.
  void WakeAt(int64_t secondsSince1970);

  // Takes back the wake-up it asked for, if any.
  void Cancel();

  // What is asked of the system, one kind per platform.
  class Requests;

 private:
  std::unique_ptr<Requests> requests_;
  std::optional<int64_t> due_;
};
