#pragma once
// Runs `inspect` on the modal window once it is up, then closes it with Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

inline void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& inspect) {
  bool inspected = false;
  QTimer::singleShot(50, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    inspect(*modal);
    inspected = true;
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  open();
  EXPECT_TRUE(inspected);
}
