// Keeping the computer awake while the alarm is armed, so that it does not suspend itself or go
// idle before the alarm's moment, the way a video player keeps it awake while it plays. A suspend
// the user asks for (the menu, the lid) is still the user's to make. Nothing is shown or reported:
// where the system cannot be asked, or refuses, the computer simply sleeps as it would have.
#pragma once

#include <memory>

class KeepAwake {
 public:
  KeepAwake();
  // Lets go of what is held, and returns once the system has been told.
  ~KeepAwake();
  KeepAwake(const KeepAwake&) = delete;
  KeepAwake& operator=(const KeepAwake&) = delete;

  // Asks the system not to suspend or idle the computer on its own, unless that was asked already
  // and not let go since. Returns at once; the request goes out in the background.
  void Hold();

  // Lets go of what Hold asked for, if it did. Returns at once.
  void LetGo();

  // What is asked of the system, one kind per platform.
  class Requests;

 private:
  std::unique_ptr<Requests> requests_;
  bool held_ = false;
};
