#include "ui/drop_down_combo_box_qt.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "ui/window_design.h"

#include "ui/accessible_combo_box_qt.h"

DropDownComboBox::DropDownComboBox(QWidget* parent) : QComboBox(parent) {
  // A screen reader announces the box by what it is for, not by what it holds.
  QAccessible::installFactory(CreateAccessibleComboBox);
  setEditable(true);
  // What the user types stays exactly as typed: no completion, no list item added on Enter.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
}

void DropDownComboBox::showPopup() {
  if (aboutToDropDown_) aboutToDropDown_();
  // The list is made the first time it is asked for. Installed again, the filter stays one and
  // still comes before the list's own.
  view()->installEventFilter(this);
  QComboBox::showPopup();
  FitOpenList();
}

// Qt makes the list as wide as the box and as tall as a number of its items; it is laid out again
// here, under the box where there is room (else over it), within the screen.
void DropDownComboBox::FitOpenList() {
  const QScreen* onScreen = screen();
  if (!onScreen) return;
  QWidget* list = view()->window();
  const QRect screenArea = onScreen->availableGeometry();
  const int frameHeight = list->height() - view()->viewport()->height();
  const int itemsHeight = count() * view()->sizeHintForRow(0);
  const int height = std::min(itemsHeight + frameHeight, kDroppedComboHeight - this->height());
  const bool scrolls = itemsHeight + frameHeight > height;
  const int scrollBarWidth = view()->verticalScrollBar()->isVisible() ? view()->verticalScrollBar()->width() : 0;
  const int frameWidth = list->width() - view()->viewport()->width() - scrollBarWidth;
  const int itemsWidth = view()->sizeHintForColumn(0) +
                         (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) : 0);
  const int width = std::clamp(itemsWidth + frameWidth, this->width(), screenArea.width());

  const QPoint boxTop = mapToGlobal(QPoint(0, 0));
  const int below = boxTop.y() + this->height();
  const int top = below + height <= screenArea.bottom() + 1 ? below : boxTop.y() - height;
  const int left = std::clamp(boxTop.x(), screenArea.left(), screenArea.right() + 1 - width);
  list->setGeometry(left, top, width, height);
}

// Qt closes the open list as soon as it asks the list whether Esc is a shortcut, before the key
// itself is delivered; the key then comes to the box as if no list had been open.
bool DropDownComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cancel)) listClosingEscape_ = key->timestamp();
  }
  return QComboBox::eventFilter(watched, event);
}

void DropDownComboBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel) && listClosingEscape_ == event->timestamp()) {
    listClosingEscape_.reset();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}
