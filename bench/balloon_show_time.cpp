// How long the balloon takes to reach the screen: from the call of ShowBalloon until the X
// server shows its border (mapped and painted), read back from the screen, for balloons at
// changing places over a white backdrop. Run it on an X display, e.g. a virtual one:
//   xvfb-run -a -s '-screen 0 1024x768x24' build/bench/balloon_show_time [BALLOONS]
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "alarm/main_window.h"
#include "ui/platform_choice_qt.h"
#include "balloon/balloon_tip.h"
#include "balloon/screen_compositing.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"

namespace {

class WhiteBackdrop : public QWidget {
 public:
  WhiteBackdrop() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setGeometry(QGuiApplication::primaryScreen()->geometry());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

bool Dark(QPoint at) {
  const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
  return !pixel.isNull() && qRed(pixel.pixel(0, 0)) < 128;
}

// Runs the event loop until the pixel is dark (or light), for at most a second.
bool WaitUntil(QPoint at, bool dark) {
  QElapsedTimer waited;
  waited.start();
  while (Dark(at) != dark) {
    if (waited.elapsed() > 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

bool Exposed(QWidget& widget) {
  for (int i = 0; i < 500 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i) Wait(10);
  return widget.windowHandle() && widget.windowHandle()->isExposed();
}

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-34s median %6.2f ms   90%% %6.2f ms   max %6.2f ms\n", what, ms[ms.size() / 2],
              ms[ms.size() * 9 / 10], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  ChooseQtPlatform();
  QApplication app(argc, argv);
  WithdrawQtPlatformChoice();
  const int balloons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  WhiteBackdrop backdrop;
  backdrop.show();
  auto window = MainWindow::Build();
  window->Widget().show();
  if (!Exposed(backdrop) || !Exposed(window->Widget())) return 1;
  BalloonTip 气球提示框1(window->Widget());
  气球提示框1.MakeReady();
  Wait(200);

  std::vector<double> call, onScreen;
  int missed = 0;
  for (int i = 0; i < balloons; ++i) {
    const int x = 150 + (i * 37) % 200, y = 600 + (i * 13) % 100;
    QElapsedTimer elapsed;
    elapsed.start();
    气球提示框1.ShowBalloon(x, y, texts::时间到了, -1, true);
    call.push_back(elapsed.nsecsElapsed() / 1e6);
    const balloon::Box& place = 气球提示框1.Balloon()->placement.window;
    const QPoint border(place.x + place.width / 2, place.y);  // on the body's top border
    if (!WaitUntil(border, true)) ++missed;
    onScreen.push_back(elapsed.nsecsElapsed() / 1e6);
    气球提示框1.HideBalloon();
    WaitUntil(border, false);
  }
  std::printf("%d balloons on %s, %s\n", balloons, qPrintable(QGuiApplication::platformName()),
              ScreenIsComposited() ? "composited" : "not composited (blended over a copy of the screen)");
  std::printf("the first balloon: ShowBalloon returns after %.2f ms, on the screen after %.2f ms\n", call[0],
              onScreen[0]);
  Report("ShowBalloon returns after", call);
  Report("ShowBalloon to on the screen", onScreen);
  if (missed) std::printf("%d balloons did not reach the screen within a second\n", missed);
  return missed == 0 ? 0 : 1;
}
