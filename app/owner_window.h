#pragma once
// A window as its handlers see it, apart from its controls: the owner of the message boxes they
// show.
#include <string_view>

class QWidget;

class OwnerWindow {
 public:
  explicit OwnerWindow(QWidget* widget) : widget_(widget) {}

  // A message box over the window with the text (shown as it is, never as markup) and the
  // caption, both GBK, one OK button and no icon, modal for the whole program. Returns once the
  // user has closed it; the program's timers keep ticking meanwhile.
  void ShowMessage(std::string_view text, std::string_view caption);

 private:
  QWidget* widget_;
};
