/*
 * Shows one balloon at a time, in its own window or as a desktop notice, and takes it down again.
 * ShowBalloon fills shown_, which the other methods take as the sign that a balloon is up. Input,
 * the timer, the service and the window's destruction all lead to Closed, which empties it and
 * raises the close handler. Each checks shown_ first, so one balloon is not reported closed twice.
 */
#include "balloon/balloon_tip.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "ui/gbk_qt.h"
#include "balloon/balloon_drawing.h"
#include "balloon/balloon_input_watch.h"
#include "balloon/balloon_notification_linux.h"
#include "balloon/balloon_window.h"
#include "balloon/window_placement_qt.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"

struct BalloonTip::Parts {
  // Turns null when the main window, its parent, deletes the balloon window first.
  QPointer<BalloonWindow> window;
  std::unique_ptr<BalloonInputWatch> inputWatch;
  std::unique_ptr<BalloonNotification> notification;  // only where balloons show as notices
  QTimer autoHide;
};

namespace {

// The rectangle that encloses all screens.
balloon::Box Desktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 0, 0};
  const QRect desktop = screen->virtualGeometry();
  return {desktop.x(), desktop.y(), desktop.width(), desktop.height()};
}

// Device pixels to the logical pixel on the screen that shows `point`.
double DevicePixelRatioAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  // A point in a gap between screens belongs to none of them.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

BalloonTip::Shows BalloonTip::WhereThisWindowSystemShows() {
  return WindowsGoWhereAsked() ? Shows::InBalloonWindow : Shows::ThroughNotificationService;
}

BalloonTip::BalloonTip(TopLevelWindow& mainWindow, const balloon::Settings& settings, Shows shows)
    : settings_(settings), parts_(std::make_unique<Parts>()) {
  parts_->window = new BalloonWindow(&mainWindow);
  parts_->inputWatch = std::make_unique<BalloonInputWatch>([this] { HideBalloon(); });
  if (shows == Shows::ThroughNotificationService) {
    parts_->notification = std::make_unique<BalloonNotification>([this] {
      // The service has already removed the notice, so only the state is left to clear.
      if (shown_) Closed();
    });
  }
  parts_->autoHide.setSingleShot(true);
  QObject::connect(&parts_->autoHide, &QTimer::timeout, [this] { HideBalloon(); });
  // With the timer as context, the connection lasts no longer than Parts.
  QObject::connect(parts_->window, &QObject::destroyed, &parts_->autoHide, [this] {
    if (shown_) Closed();
  });
}

void BalloonTip::MakeReady() {
  if (!parts_->window || parts_->notification) return;
  parts_->window->MakeReady();
  // The size is dropped; measuring a Chinese and a Latin character is what gets the faces ready.
  MeasureBalloonText(QStringLiteral(u"时M"), settings_);
}

BalloonTip::~BalloonTip() {
  // Hiding first lets the close handler run while the window and the timer still exist.
  HideBalloon();
  delete parts_->window;
}

void BalloonTip::ShowBalloon(int x, int y, std::string_view text, int, bool autoHide) {
  HideBalloon();
  // Filled before the handler runs, so that it can edit the text in place; the placement follows
  // in PutUpBalloonWindow.
  shown_ = Shown{{x, y}, std::string(text), autoHide, {}};
  bool cancel = false;
  if (showing_) showing_(shown_->text, cancel);
  // A balloon that never came up is dropped without Closed, so no close handler runs for it. The
  // previous balloon is already gone by now.
  if (cancel || shown_->text.empty() || !parts_->window) {
    shown_.reset();
    return;
  }

  if (parts_->notification) parts_->notification->Show(FromGbk(texts::程序名), FromGbk(shown_->text));
  else PutUpBalloonWindow();
  if (autoHide && settings_.autoHideMs > 0) parts_->autoHide.start(settings_.autoHideMs);
}

void BalloonTip::PutUpBalloonWindow() {
  const QString text = FromGbk(shown_->text);
  // The order is fixed: the text's size decides the placement, the placement's top left corner
  // picks the screen, and that screen's ratio decides how the balloon is drawn.
  shown_->placement =
      balloon::PlaceBalloon(MeasureBalloonText(text, settings_), shown_->anchor, Desktop(), settings_);
  const balloon::Box& place = shown_->placement.window;
  const double ratio = DevicePixelRatioAt(QPoint(place.x, place.y));
  parts_->window->PutUp(DrawBalloon(shown_->placement, text, settings_, ratio), ratio, QPoint(place.x, place.y));
}

void BalloonTip::HideBalloon() {
  if (!shown_) return;
  if (parts_->window) parts_->window->TakeDown();
  Closed();
}

void BalloonTip::Closed() {
  // Emptied before the handler is called, so a HideBalloon from inside it returns at once. The
  // handler comes last so that a balloon it shows is not cleared again here.
  shown_.reset();
  parts_->autoHide.stop();
  if (parts_->notification) parts_->notification->Close();
  if (closed_) closed_();
}

void BalloonTip::OnBalloonShowing(std::function<void(std::string&, bool&)> handler) {
  showing_ = std::move(handler);
}

void BalloonTip::OnBalloonClosed(std::function<void()> handler) { closed_ = std::move(handler); }

BalloonWindow* BalloonTip::Window() const { return parts_->window; }
