/*
 * Puts a balloon's layer on the screen as a layered Win32 window and reports when it goes by
 * itself. PutUp hands the pixels to Windows and sets or clears the timer; afterwards the window
 * procedure waits for the timer, the loss of activation or the window's destruction. The procedure
 * finds its object through the window's user data, which is set after creation and cleared before
 * the destructor destroys the window. The flag up_ decides whether the callback is due, so a
 * balloon taken down by TakeDown is not reported.
 */
#include "balloon/balloon_window_win32.h"

#include <cstring>

namespace {

constexpr wchar_t kClassName[] = L"ZorvekBalloon";
constexpr UINT_PTR kAutoHideTimer = 1;
constexpr DWORD kExtendedStyle = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;

HINSTANCE ThisModule() { return GetModuleHandleW(nullptr); }

void RegisterBalloonClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ThisModule();
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);  // fails harmlessly when a balloon before this one registered it
}

// The layer as a top-down 32-bit bitmap: 0xAARRGGBB words are BGRA bytes, as layered windows take them.
HBITMAP BitmapOf(const balloon::Grid<std::uint32_t>& layer, HDC dc) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = layer.width;
  info.bmiHeader.biHeight = -layer.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // One copy is enough because rows of 32-bit pixels need no padding in a bitmap.
  if (bitmap) std::memcpy(bits, layer.cells.data(), layer.cells.size() * sizeof(std::uint32_t));
  return bitmap;
}

}  // namespace

BalloonWindow::BalloonWindow(HWND owner, std::function<void()> tookItselfDown)
    : tookItselfDown_(std::move(tookItselfDown)) {
  RegisterBalloonClass(Procedure);
  window_ = CreateWindowExW(kExtendedStyle, kClassName, L"", WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                            ThisModule(), nullptr);
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

BalloonWindow::~BalloonWindow() {
  if (!window_) return;
  // Cleared first, so that the WM_DESTROY sent by DestroyWindow goes to the default procedure and
  // the callback does not run from the destructor.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void BalloonWindow::PutUp(const balloon::Grid<std::uint32_t>& layer, balloon::Point where, int hideAfterMs) {
  if (!window_ || layer.cells.empty()) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = BitmapOf(layer, memory);
  HGDIOBJ old = SelectObject(memory, bitmap);
  POINT position = {where.x, where.y}, origin = {0, 0};
  SIZE size = {layer.width, layer.height};
  // A constant opacity of 255 leaves the per-pixel opacity as the only one in effect.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(window_, screen, &position, &size, memory, &origin, 0, &blend, ULW_ALPHA);
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);

  SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  up_ = true;
  // Setting a timer with the same number restarts it, so a new balloon gets its full time; the
  // other branch stops one left by an earlier balloon.
  if (hideAfterMs > 0) SetTimer(window_, kAutoHideTimer, static_cast<UINT>(hideAfterMs), nullptr);
  else KillTimer(window_, kAutoHideTimer);
}

void BalloonWindow::TakeDown() {
  up_ = false;
  if (!window_) return;
  KillTimer(window_, kAutoHideTimer);
  ShowWindow(window_, SW_HIDE);
}

void BalloonWindow::WentByItself() {
  // WM_ACTIVATEAPP arrives whether or not a balloon is up, and a timer message already queued can
  // outlive KillTimer.
  if (!IsUp()) return;
  // Down before the callback runs, so the callback may put up another balloon without it being
  // hidden here.
  TakeDown();
  if (tookItselfDown_) tookItselfDown_();
}

LRESULT CALLBACK BalloonWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<BalloonWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, w, l);
  switch (message) {
    case WM_MOUSEACTIVATE:
      // Clicking the balloon leaves the activation where it was.
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (w == kAutoHideTimer) self->WentByItself();
      return 0;
    case WM_ACTIVATEAPP:  // every top-level window of the program hears of it
      // A zero w means that the program is losing the activation, not gaining it.
      if (!w) self->WentByItself();
      return 0;
    case WM_DESTROY: {
      // Windows hides an owned window before it destroys it: whether it was up is kept here.
      const bool wasUp = self->up_;
      KillTimer(window, kAutoHideTimer);
      // With the handle null, the destructor does not destroy the window a second time, and PutUp
      // and TakeDown leave it alone.
      self->window_ = nullptr;
      self->up_ = false;
      if (wasUp && self->tookItselfDown_) self->tookItselfDown_();
      return 0;
    }
    default:
      return DefWindowProcW(window, message, w, l);
  }
}
