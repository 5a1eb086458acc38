#include "ui/link_label_qt.h"

#include <QLabel>
#include <QMouseEvent>
#include <string>

#include "ui/open_in_browser.h"

namespace {

class OpenOnLeftPress : public QObject {
 public:
  OpenOnLeftPress(QObject* parent, std::string_view target) : QObject(parent), target_(target) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      OpenInBrowser(target_);
    }
    return false;
  }

 private:
  std::string target_;
};

}  // namespace

void MakeLink(QLabel& label, std::string_view target) {
  label.setCursor(Qt::PointingHandCursor);
  label.installEventFilter(new OpenOnLeftPress(&label, target));
}
