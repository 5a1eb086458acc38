/*
 * Keeps at most one balloon on record in shown_ and drives the window that displays it.
 * ShowBalloon records the request, lets the showing handler change the text or cancel, and then
 * has the text measured, placed, drawn and handed to the window. A balloon ends through
 * HideBalloon or through the window's own callback, and both come together in Closed, which
 * empties shown_ and tells the closed handler.
 */
#include "balloon/balloon_tip.h"

#include <windows.h>

#include "balloon/balloon_drawing_win32.h"
#include "balloon/balloon_input_watch_win32.h"
#include "balloon/balloon_scaling.h"
#include "balloon/balloon_window_win32.h"
#include "texts/system_texts.h"
#include "ui/widgets_win32.h"

struct BalloonTip::Parts {
  std::unique_ptr<BalloonWindow> window;
  std::unique_ptr<BalloonInputWatch> inputWatch;
};

namespace {

// The rectangle that encloses all screens, in the screen's pixels.
balloon::Box Desktop() {
  return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
          GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

// Every window can be placed where it is asked to go on Windows.
BalloonTip::Shows BalloonTip::WhereThisWindowSystemShows() { return Shows::InBalloonWindow; }

// The settings' lengths are taken in the screen's pixels, as Windows places windows in them.
BalloonTip::BalloonTip(TopLevelWindow& mainWindow, const balloon::Settings& settings, Shows)
    : settings_(balloon::InDevicePixels(settings, balloon::ScreenScale())),
      parts_(std::make_unique<Parts>()) {
  // The window calls this when a balloon goes for its own reasons; the check keeps the closed
  // handler from running when none is on record.
  parts_->window = std::make_unique<BalloonWindow>(mainWindow.hwnd, [this] {
    if (shown_) Closed();
  });
  parts_->inputWatch = std::make_unique<BalloonInputWatch>([this] { HideBalloon(); });
}

BalloonTip::~BalloonTip() { HideBalloon(); }

void BalloonTip::MakeReady() { balloon::MeasureBalloonText(texts::时间到了, settings_); }

void BalloonTip::ShowBalloon(int x, int y, std::string_view text, int, bool autoHide) {
  // The earlier balloon is closed first, so its closed handler runs before the showing handler
  // hears of the new text.
  HideBalloon();
  shown_ = Shown{{x, y}, std::string(text), autoHide, {}};
  bool cancel = false;
  if (showing_) showing_(shown_->text, cancel);
  // Tested after the handler, which may have emptied the text. The closed handler does not run
  // here, since nothing came up.
  if (cancel || shown_->text.empty() || !parts_->window->Handle()) {
    shown_.reset();
    return;
  }
  PutUpBalloonWindow();
}

void BalloonTip::PutUpBalloonWindow() {
  shown_->placement = balloon::PlaceBalloon(balloon::MeasureBalloonText(shown_->text, settings_),
                                            shown_->anchor, Desktop(), settings_);
  const balloon::Box& place = shown_->placement.window;
  // With 0 the window sets no timer, and the balloon stays until something else takes it down.
  const int hideAfterMs = shown_->hidesItself ? settings_.autoHideMs : 0;
  parts_->window->PutUp(balloon::DrawBalloon(shown_->placement, shown_->text, settings_),
                        {place.x, place.y}, hideAfterMs);
}

void BalloonTip::HideBalloon() {
  if (!shown_) return;
  // TakeDown does not run the window's callback, so Closed has to be called here.
  parts_->window->TakeDown();
  Closed();
}

void BalloonTip::Closed() {
  // Emptied before the handler runs, so that a balloon the handler shows is not wiped from the
  // record afterwards.
  shown_.reset();
  if (closed_) closed_();
}

void BalloonTip::OnBalloonShowing(std::function<void(std::string&, bool&)> handler) {
  showing_ = std::move(handler);
}

void BalloonTip::OnBalloonClosed(std::function<void()> handler) { closed_ = std::move(handler); }

BalloonWindow* BalloonTip::Window() const { return parts_->window.get(); }
