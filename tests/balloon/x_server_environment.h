#pragma once
// A private X server and the application on it, for the whole test program. The server's screen
// has the size given; `arrangeScreens` runs on the server before the application starts, to set
// up its monitors.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/balloon/child_process.h"

class XServerEnvironment : public testing::Environment {
 public:
  XServerEnvironment(int& argc, char** argv, std::string size = "1024x768",
                     std::function<void()> arrangeScreens = [] {})
      : argc_(argc), argv_(argv), size_(std::move(size)), arrangeScreens_(std::move(arrangeScreens)) {}

  void SetUp() override {
    server_ = std::make_unique<PrivateXServer>(size_);
    ASSERT_FALSE(server_->Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No session bus here: without this Qt's D-Bus use would have libdbus look for one through
    // the X server.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    arrangeScreens_();
    if (testing::Test::HasFatalFailure()) return;
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override {
    app_.reset();
    server_.reset();
  }

 private:
  int& argc_;
  char** argv_;
  std::string size_;
  std::function<void()> arrangeScreens_;
  std::unique_ptr<PrivateXServer> server_;
  std::unique_ptr<QApplication> app_;
};
