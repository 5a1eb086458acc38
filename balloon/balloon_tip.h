#pragma once
// 气球提示框1, the main window's balloon notice. It owns one balloon window, made with the main
// window and gone with it, and shows at most one balloon at a time. Where the window system puts
// windows where it likes, the balloon's text goes to the desktop's notification service instead;
// it shows and hides there for the same causes as a drawn balloon.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_settings.h"

class BalloonWindow;
class TopLevelWindow;

class BalloonTip {
 public:
  // Where balloons show: drawn in the balloon window at their place on the screen, or as notices
  // of the desktop's notification service.
  enum class Shows { InBalloonWindow, ThroughNotificationService };
  // InBalloonWindow wherever the window system puts windows where they are asked to go.
  static Shows WhereThisWindowSystemShows();

  explicit BalloonTip(TopLevelWindow& mainWindow, const balloon::Settings& settings = balloon::k气球提示框1,
                      Shows shows = WhereThisWindowSystemShows());
  ~BalloonTip();
  BalloonTip(const BalloonTip&) = delete;
  BalloonTip& operator=(const BalloonTip&) = delete;

  // Makes the balloon window and its text's faces ready beforehand, so that the first balloon
  // shows at once; a balloon shown without it makes them ready as it shows.
  void MakeReady();

  // Replaces any balloon shown with one holding `text` (GBK), its stem's tip at (x, y) on the
  // screen, shown at once. The component holds no images, so no icon index shows one. With
  // `autoHide` the balloon hides itself after the settings' auto-hide time. Returns at once.
  void ShowBalloon(int x, int y, std::string_view text, int iconIndex, bool autoHide = false);
  // Takes a shown balloon down at once.
  void HideBalloon();

  // Just before a balloon shows, with its text: the handler may change the text or cancel it.
  void OnBalloonShowing(std::function<void(std::string& text, bool& cancel)> handler);
  // When a shown balloon hides, whatever the cause.
  void OnBalloonClosed(std::function<void()> handler);

  struct Shown {
    balloon::Point anchor;
    std::string text;  // GBK
    bool hidesItself;
    balloon::Layout placement;
  };
  // The balloon on the screen (or the notice up); nothing while hidden.
  const std::optional<Shown>& Balloon() const { return shown_; }
  // The balloon window, while the main window lives.
  BalloonWindow* Window() const;

 private:
  // The platform's window, timer and watches behind the balloon.
  struct Parts;

  void PutUpBalloonWindow();
  // The shown balloon is gone: its timer stops, its notice is taken down and its close
  // notification is raised.
  void Closed();

  const balloon::Settings settings_;
  std::unique_ptr<Parts> parts_;
  std::optional<Shown> shown_;
  std::function<void(std::string&, bool&)> showing_;
  std::function<void()> closed_;
};
