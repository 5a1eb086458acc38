#pragma once
// Runs `inspect` on the modal window once it is up and active, then closes it with Esc as a user
// would; a window that Esc leaves open fails the test and is closed, so nothing hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

inline void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& inspect) {
  bool inspected = false;
  std::function<void()> whenUp = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !QTest::qWaitForWindowActive(modal)) {
      QTimer::singleShot(20, whenUp);
      return;
    }
    inspect(*modal);
    inspected = true;
    QTest::keyClick(modal, Qt::Key_Escape);
    if (QApplication::activeModalWidget() == modal) {
      ADD_FAILURE() << "Esc left the window open";
      modal->close();
    }
  };
  QTimer::singleShot(20, whenUp);
  open();
  EXPECT_TRUE(inspected);
}
