#pragma once
// An editable drop-down combo box that says when its list is about to drop down. Its open list is
// as wide as its widest item (at least as wide as the box, at most as wide as the screen), and the
// box with its list as tall as a dropped-down box of the designs; a list of fewer items is as tall
// as they are. An Esc that closes its open list closes nothing else: the window never sees that
// key. A screen reader is told its accessible name as its name and what it holds as its value.
#include <QComboBox>
#include <functional>
#include <optional>

class DropDownComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownComboBox(QWidget* parent);
  void SetAboutToDropDown(std::function<void()> handler) { aboutToDropDown_ = std::move(handler); }
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitOpenList();

  std::function<void()> aboutToDropDown_;
  // The time stamp of the Esc that is closing the open list.
  std::optional<quint64> listClosingEscape_;
};
