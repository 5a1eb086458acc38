#pragma once
// Watches every message the user-interface thread takes from its queue, before it reaches its
// window, for the input that takes a balloon down: a left, right or middle mouse button going down
// or double-clicking (client area or frame), a wheel turn, a key or system key going down. It
// consumes nothing; mouse movement passes unseen. One watch per thread at a time.
#include <windows.h>

#include <functional>

class BalloonInputWatch {
 public:
  // Watches the calling thread for as long as it lives.
  explicit BalloonInputWatch(std::function<void()> takeDown);
  ~BalloonInputWatch();
  BalloonInputWatch(const BalloonInputWatch&) = delete;
  BalloonInputWatch& operator=(const BalloonInputWatch&) = delete;

 private:
  static LRESULT CALLBACK MessageTaken(int code, WPARAM removal, LPARAM message);

  std::function<void()> takeDown_;
  HHOOK hook_;
};
