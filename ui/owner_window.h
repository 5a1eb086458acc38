#pragma once
// A window as its handlers see it, apart from its controls: the owner of the message boxes they
// show.
#include <string_view>

class TopLevelWindow;

class OwnerWindow {
 public:
  explicit OwnerWindow(TopLevelWindow* window) : window_(window) {}

  // A message box over the window with the text (UTF-8, since it may name a program exactly as
  // typed; shown as it is, never as markup) and the caption (GBK), one OK button and no icon,
  // modal for the whole program. Returns once the user has closed it; the program's timers keep
  // ticking meanwhile.
  void ShowMessage(std::string_view utf8Text, std::string_view gbkCaption);

 private:
  TopLevelWindow* window_;
};
