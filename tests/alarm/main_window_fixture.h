/*
 * Builds a new main window before each test and gives derived tests its controls, plus child
 * widgets looked up by UTF-8 object name, null when none matches.
 */
#pragma once
// A freshly built main window for widget tests.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "alarm/main_window.h"
#include "ui/top_level_window_qt.h"

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
  }
  MainWindowControls& w() { return window->Controls(); }
  template <typename Widget>
  Widget* Find(const char* name) {
    return window->Widget().findChild<Widget*>(QString::fromUtf8(name));
  }

  std::unique_ptr<MainWindow> window;
};
