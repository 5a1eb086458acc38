#pragma once
// Runs a handler when a window closes, before the window goes away.
#include <QObject>
#include <functional>

class QWidget;

class CloseWatcher : public QObject {
 public:
  CloseWatcher(QWidget& window, std::function<void()> closing);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> closing_;
};
