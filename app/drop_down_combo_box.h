#pragma once
// An editable drop-down combo box that says when its list is about to drop down.
#include <QComboBox>
#include <functional>

class DropDownComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownComboBox(QWidget* parent);
  void SetAboutToDropDown(std::function<void()> handler) { aboutToDropDown_ = std::move(handler); }
  void showPopup() override;

 private:
  std::function<void()> aboutToDropDown_;
};
