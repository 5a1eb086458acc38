// Shows the main window with the alarm's balloon, for looking at it (not a test):
//   balloon_demo [busy] [more]
// busy: a patterned window fills the screen behind; more: three more balloons, one over the main
// window, one near the top-left corner (body below its anchor) and one with its stem leaning at
// the left edge.
//   /work/shared/tools/shot out.png 3 -- build/tests/balloon/balloon_demo busy more
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>
#include <vector>

#include "alarm/created_handler.h"
#include "ui/gbk_qt.h"
#include "alarm/main_window.h"
#include "ui/platform_choice_qt.h"
#include "alarm/balloon_alarm_action.h"
#include "balloon/balloon_tip.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"

namespace {

class BusyBackground : public QWidget {
 public:
  BusyBackground() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setGeometry(QGuiApplication::primaryScreen()->geometry());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int y = 0; y < height(); y += 16) {
      for (int x = 0; x < width(); x += 16) {
        p.fillRect(x, y, 16, 16, ((x + y) / 16) % 2 ? QColor(40, 120, 60) : QColor(230, 230, 240));
      }
    }
    p.setPen(Qt::darkBlue);
    for (int y = 12; y < height(); y += 24) p.drawText(4, y, QString(40, QChar(u'闹')));
  }
};

bool Has(int argc, char** argv, const char* word) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], word) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  ChooseQtPlatform();
  QApplication app(argc, argv);
  WithdrawQtPlatformChoice();
  std::unique_ptr<BusyBackground> background;
  if (Has(argc, argv, "busy")) {
    background = std::make_unique<BusyBackground>();
    background->show();
  }
  auto window = MainWindow::Build();
  if (!window) return 1;
  window->Widget().show();
  MainWindowCreated(window->Controls());

  BalloonTip 气球提示框1(window->Widget());
  std::vector<std::unique_ptr<BalloonTip>> more;
  QTimer::singleShot(500, [&] {
    ShowAlarmBalloon(气球提示框1);
    if (!Has(argc, argv, "more")) return;
    for (const QPoint anchor : {QPoint(560, 420), QPoint(40, 30)}) {
      more.push_back(std::make_unique<BalloonTip>(window->Widget()));
      more.back()->ShowBalloon(anchor.x(), anchor.y(), texts::时间到了, -1);
    }
    more.push_back(std::make_unique<BalloonTip>(window->Widget()));
    more.back()->ShowBalloon(2, 700, ToGbk(QStringLiteral("靠左边的提示\n第二行 Second line")), -1);
  });
  return QApplication::exec();
}
