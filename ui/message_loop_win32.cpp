/*
 * Takes messages from the thread's queue and passes them to HandleMessage, in the outermost loop
 * and in nested ones alike. Each is offered to the keyboard handling of its top-level window first
 * and dispatched the ordinary way when that declines it.
 */
#include "ui/message_loop_win32.h"

#include <cwchar>

#include "ui/widgets_win32.h"

namespace {

bool IsComboBox(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return _wcsicmp(className, L"ComboBox") == 0;
}

// A combo box that has the focus in its edit field has its list dropped down.
bool ListDroppedDownAt(HWND focus) {
  // The focus may be on the edit field inside the combo box, so the parent is tried too.
  HWND box = IsComboBox(focus) ? focus : GetParent(focus);
  return box && IsComboBox(box) && SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0);
}

// True when the window's keyboard handling took the message.
bool TakenByKeyboardHandling(MSG& message) {
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (!TopLevelWindow::Of(root)) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
    // Declined here, the Esc is dispatched to the combo box and the window stays open.
    if (ListDroppedDownAt(message.hwnd)) return false;
    SendMessageW(root, WM_CLOSE, 0, 0);
    return true;
  }
  // IsDialogMessageW dispatches what it takes, so a true result must not be followed by a second
  // dispatch.
  return IsDialogMessageW(root, &message);
}

}  // namespace

void HandleMessage(MSG& message) {
  if (TakenByKeyboardHandling(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  return static_cast<int>(message.wParam);
}

void RunNestedLoop(const std::function<bool()>& open) {
  MSG message;
  // The condition is tested between messages, so a handler that ends it still runs to its end.
  while (open()) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // GetMessageW has already removed the WM_QUIT, and without a new one the outer loop would go
      // on waiting.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    HandleMessage(message);
  }
}
