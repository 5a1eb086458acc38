#include "balloon/balloon_tip.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/gbk_qt.h"
#include "balloon/balloon_drawing.h"
#include "balloon/balloon_input_watch.h"
#include "balloon/balloon_notification_linux.h"
#include "balloon/balloon_window.h"
#include "balloon/window_placement_qt.h"
#include "texts/system_texts.h"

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
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

BalloonTip::Shows BalloonTip::WhereThisWindowSystemShows() {
  return WindowsGoWhereAsked() ? Shows::InBalloonWindow : Shows::ThroughNotificationService;
}

BalloonTip::BalloonTip(QWidget& mainWindow, const balloon::Settings& settings, Shows shows)
    : settings_(settings),
      window_(new BalloonWindow(&mainWindow)),
      inputWatch_(std::make_unique<BalloonInputWatch>([this] { HideBalloon(); })) {
  if (shows == Shows::ThroughNotificationService) {
    notification_ = std::make_unique<BalloonNotification>([this] {
      if (shown_) Closed();
    });
  }
  autoHide_.setSingleShot(true);
  QObject::connect(&autoHide_, &QTimer::timeout, [this] { HideBalloon(); });
  QObject::connect(window_, &QObject::destroyed, &autoHide_, [this] {
    if (shown_) Closed();
  });
}

void BalloonTip::MakeReady() {
  if (!window_ || notification_) return;
  window_->MakeReady();
  MeasureBalloonText(QStringLiteral(u"时M"), settings_);
}

BalloonTip::~BalloonTip() {
  HideBalloon();
  delete window_;
}

void BalloonTip::ShowBalloon(int x, int y, std::string_view text, int, bool autoHide) {
  HideBalloon();
  shown_ = Shown{{x, y}, std::string(text), autoHide, {}};
  bool cancel = false;
  if (showing_) showing_(shown_->text, cancel);
  if (cancel || shown_->text.empty() || !window_) {
    shown_.reset();
    return;
  }

  if (notification_) notification_->Show(FromGbk(texts::程序名), FromGbk(shown_->text));
  else PutUpBalloonWindow(FromGbk(shown_->text));
  if (autoHide && settings_.autoHideMs > 0) autoHide_.start(settings_.autoHideMs);
}

void BalloonTip::PutUpBalloonWindow(const QString& text) {
  shown_->placement =
      balloon::PlaceBalloon(MeasureBalloonText(text, settings_), shown_->anchor, Desktop(), settings_);
  const balloon::Box& place = shown_->placement.window;
  const double ratio = DevicePixelRatioAt(QPoint(place.x, place.y));
  window_->PutUp(DrawBalloon(shown_->placement, text, settings_, ratio), ratio, QPoint(place.x, place.y));
}

void BalloonTip::HideBalloon() {
  if (!shown_) return;
  if (window_) window_->TakeDown();
  Closed();
}

void BalloonTip::Closed() {
  shown_.reset();
  autoHide_.stop();
  if (notification_) notification_->Close();
  if (closed_) closed_();
}

void BalloonTip::OnBalloonShowing(std::function<void(std::string&, bool&)> handler) {
  showing_ = std::move(handler);
}

void BalloonTip::OnBalloonClosed(std::function<void()> handler) { closed_ = std::move(handler); }

QWidget* BalloonTip::Window() const { return window_; }
