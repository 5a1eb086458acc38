#pragma once
// Watches all of the program's events before they reach their objects, for what takes a balloon
// down: a left, right or middle mouse button going down or double-clicking (client area or
// frame), a wheel turn, a key going down, or the program losing the activation to another
// program. It consumes nothing; mouse movement passes unseen.
#include <QObject>
#include <functional>

class BalloonInputWatch : public QObject {
 public:
  // Watches the whole application for as long as it lives.
  explicit BalloonInputWatch(std::function<void()> takeDown);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> takeDown_;
};
