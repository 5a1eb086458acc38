/*
 * Gives the benchmarks their application, event loop and window actions on Qt. The platform is
 * settled before the QApplication is made, because Qt reads QT_QPA_PLATFORM while constructing it.
 * The other functions need that application to exist.
 */
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QWindow>

#include "bench/desktop/bench_desktop.h"
#include "ui/platform_choice_qt.h"
#include "ui/top_level_window_qt.h"

struct BenchApplication::Toolkit {
  // QApplication keeps the reference to argc, so the caller's variable must outlive it.
  Toolkit(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

BenchApplication::BenchApplication(int& argc, char** argv, Windows windows) {
  if (windows == Windows::kOnDisplay) {
    ChooseQtPlatform();
  } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  toolkit_ = std::make_unique<Toolkit>(argc, argv);
  if (windows == Windows::kOnDisplay) WithdrawQtPlatformChoice();
}

BenchApplication::~BenchApplication() = default;

struct EventLoop::Toolkit {
  QEventLoop loop;
};

EventLoop::EventLoop() : toolkit_(std::make_unique<Toolkit>()) {}
EventLoop::~EventLoop() = default;
void EventLoop::Run() { toolkit_->loop.exec(); }
void EventLoop::Quit() { toolkit_->loop.quit(); }

void ShowOnScreen(TopLevelWindow& window) { window.show(); }

void ClickButton(TopLevelWindow& window, const char* button) {
  // Looks the button up by its object name; the window must have a push button of that name.
  window.findChild<QPushButton*>(QString::fromUtf8(button))->click();
}

TopLevelWindow* ModalWindowOnScreen() {
  auto* modal = qobject_cast<TopLevelWindow*>(QApplication::activeModalWidget());
  // A modal window can be active before it is exposed; until then the answer is nullptr.
  return modal && modal->windowHandle() && modal->windowHandle()->isExposed() ? modal : nullptr;
}

void CloseWindow(TopLevelWindow& window) { window.close(); }
