#include "balloon/balloon_tip.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/gbk_qt.h"
#include "balloon/balloon_drawing.h"
#include "balloon/balloon_input_watch.h"
#include "balloon/balloon_window.h"

namespace {

// The rectangle that encloses all screens.
balloon::Box Desktop() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 0, 0};
  const QRect desktop = screen->virtualGeometry();
  return {desktop.x(), desktop.y(), desktop.width(), desktop.height()};
}

}  // namespace

BalloonTip::BalloonTip(QWidget& mainWindow, const balloon::Settings& settings)
    : settings_(settings),
      window_(new BalloonWindow(&mainWindow)),
      inputWatch_(std::make_unique<BalloonInputWatch>([this] { HideBalloon(); })) {
  autoHide_.setSingleShot(true);
  QObject::connect(&autoHide_, &QTimer::timeout, [this] { HideBalloon(); });
  QObject::connect(window_, &QObject::destroyed, &autoHide_, [this] {
    if (shown_) Closed();
  });
}

void BalloonTip::MakeReady() {
  if (!window_) return;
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

  const QString unicode = FromGbk(shown_->text);
  shown_->placement =
      balloon::PlaceBalloon(MeasureBalloonText(unicode, settings_), shown_->anchor, Desktop(), settings_);
  const balloon::Box& place = shown_->placement.window;
  window_->PutUp(DrawBalloon(shown_->placement, unicode, settings_), QPoint(place.x, place.y));
  if (autoHide && settings_.autoHideMs > 0) autoHide_.start(settings_.autoHideMs);
}

void BalloonTip::HideBalloon() {
  if (!shown_) return;
  if (window_) window_->TakeDown();
  Closed();
}

void BalloonTip::Closed() {
  shown_.reset();
  autoHide_.stop();
  if (closed_) closed_();
}

void BalloonTip::OnBalloonShowing(std::function<void(std::string&, bool&)> handler) {
  showing_ = std::move(handler);
}

void BalloonTip::OnBalloonClosed(std::function<void()> handler) { closed_ = std::move(handler); }

QWidget* BalloonTip::Window() const { return window_; }
