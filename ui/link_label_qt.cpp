/*
 * Turns a label into a link with an event filter, which passes the target address to the browser
 * on a left press. MakeLabelLink looks the label up by its object name first and gives false,
 * changing nothing, when the window has none.
 */
#include "ui/link_label_qt.h"

#include <QLabel>
#include <QMouseEvent>
#include <string>

#include "ui/open_in_browser.h"
#include "ui/top_level_window_qt.h"
#include "ui/web_link.h"

namespace {

class OpenOnLeftPress : public QObject {
 public:
  OpenOnLeftPress(QObject* parent, std::string_view target) : QObject(parent), target_(target) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      OpenInBrowser(target_);
    }
    // The press still goes on to the label, since the filter does not consume it.
    return false;
  }

 private:
  std::string target_;
};

}  // namespace

void MakeLink(QLabel& label, std::string_view target) {
  label.setCursor(Qt::PointingHandCursor);
  // The label is the filter's parent, so Qt deletes the filter along with it.
  label.installEventFilter(new OpenOnLeftPress(&label, target));
}

bool MakeLabelLink(TopLevelWindow& window, const char* labelName, std::string_view target) {
  auto* label = window.findChild<QLabel*>(QString::fromUtf8(labelName));
  if (!label) return false;
  MakeLink(*label, target);
  return true;
}
