#include "ui/owner_window.h"

#include "ui/widgets_win32.h"
#include "ui/windows_text_win32.h"

void OwnerWindow::ShowMessage(std::string_view utf8Text, std::string_view gbkCaption) {
  // The message box's own loop dispatches the thread's timer ticks.
  ShowMessageBox(window_->hwnd, utf8Text, gbkCaption, MB_OK | MB_TASKMODAL);
}
