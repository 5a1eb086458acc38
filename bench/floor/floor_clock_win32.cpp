// The Windows floor: the least a plain Win32 program can do to show the alarm clock's main window
// and run its two timers, for measuring the Windows program against. It makes the same controls
// with the standard window classes at the same places, in the same fonts (the default GUI font,
// the title in red, bold, 14 pixels of 仿宋_GB2312), fills the six boxes with the time, shows the
// time and the alarm moment of the six boxes in their labels every second, in the alarm clock's
// words, and, once "开 始" is clicked, also compares the clock with a moment twice a second until
// "暂 停" is clicked. Tab moves the focus and Esc closes the window. Nothing else.
//   floor_clock.exe
#include <windows.h>

#include <string>

#include "bench/floor/floor_design.h"

namespace {

using namespace floor_clock;

constexpr UINT_PTR kClockTimer = 1, kAlarmTimer = 2;
constexpr int kDroppedHeight = 160;
constexpr int kFirstId = 100;
const wchar_t kClass[] = L"FloorClock";

HWND controls[kControls.size()];
HFONT titleFont;
SYSTEMTIME moment;  // a year ahead: the comparison never matches

std::wstring Wide(const char* utf8) {
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), int(wide.size()));
  wide.pop_back();
  return wide;
}

HWND NewControl(HWND window, const Control& control, int id) {
  const wchar_t* className = L"STATIC";
  DWORD style = WS_CHILD | WS_VISIBLE;
  DWORD extended = 0;
  int height = control.height;
  switch (control.kind) {
    case Button: className = L"BUTTON"; style |= BS_PUSHBUTTON | WS_TABSTOP; break;
    case CheckBox: className = L"BUTTON"; style |= BS_AUTOCHECKBOX | WS_TABSTOP; break;
    case Label: break;
    case ComboBox:
      className = L"COMBOBOX";
      style |= CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
      height = kDroppedHeight;
      break;
    case LineEdit:
      className = L"EDIT";
      style |= ES_AUTOHSCROLL | WS_TABSTOP;
      extended = WS_EX_CLIENTEDGE;
      break;
  }
  HWND hwnd = CreateWindowExW(extended, className, Wide(control.caption).c_str(), style, control.x,
                              control.y, control.width, height, window,
                              reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
  SendMessageW(hwnd, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (control.kind == ComboBox && control.list) {
    if (control.list->emptyFirst) SendMessageW(hwnd, CB_ADDSTRING, 0, LPARAM(L""));
    for (int n = control.list->first; n <= control.list->last; ++n)
      SendMessageW(hwnd, CB_ADDSTRING, 0, LPARAM(std::to_wstring(n).c_str()));
  }
  return hwnd;
}

void FillWithNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const int fields[] = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  for (std::size_t i = 0; i < kMomentBoxes.size(); ++i)
    SetWindowTextW(controls[kMomentBoxes[i]], std::to_wstring(fields[i]).c_str());
}

std::wstring TextOf(HWND hwnd) {
  std::wstring text(GetWindowTextLengthW(hwnd) + 1, L'\0');
  text.resize(GetWindowTextW(hwnd, text.data(), int(text.size())));
  return text;
}

void ShowTimeAndMoment() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const int fields[] = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
  std::wstring time, typed;
  for (std::size_t i = 0; i < kMomentBoxes.size(); ++i) {
    const std::wstring unit = Wide(kMomentUnits[i]);
    time += std::to_wstring(fields[i]) + unit;
    typed += TextOf(controls[kMomentBoxes[i]]) + unit;
  }
  SetWindowTextW(controls[kTimeLabel], time.c_str());
  SetWindowTextW(controls[kMomentLabel], typed.c_str());
}

void CompareWithMoment() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  if (now.wYear == moment.wYear && now.wMonth == moment.wMonth && now.wDay == moment.wDay &&
      now.wHour == moment.wHour && now.wMinute == moment.wMinute && now.wSecond == moment.wSecond)
    MessageBeep(MB_OK);
}

bool armed = false;

void ArmOrPause(HWND window) {
  armed = !armed;
  if (armed) SetTimer(window, kAlarmTimer, 500, nullptr);
  else KillTimer(window, kAlarmTimer);
  SetWindowTextW(controls[kStartButton], Wide(armed ? kPauseCaption : kStartCaption).c_str());
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_TIMER:
      if (w == kClockTimer) ShowTimeAndMoment();
      if (w == kAlarmTimer) CompareWithMoment();
      return 0;
    case WM_COMMAND:
      if (LOWORD(w) == kFirstId + kStartButton && HIWORD(w) == BN_CLICKED) ArmOrPause(window);
      if (LOWORD(w) == IDCANCEL) DestroyWindow(window);
      return 0;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(l) == controls[kTitleLabel]) {
        SetTextColor(reinterpret_cast<HDC>(w), RGB(255, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(w), GetSysColor(COLOR_BTNFACE));
        return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClass;
  RegisterClassW(&windowClass);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HWND window = CreateWindowExW(0, kClass, Wide(kTitle).c_str(), style,
                                (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return -1;
  for (std::size_t i = 0; i < kControls.size(); ++i)
    controls[i] = NewControl(window, kControls[i], kFirstId + int(i));
  titleFont = CreateFontW(-14, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, L"仿宋_GB2312");
  SendMessageW(controls[kTitleLabel], WM_SETFONT, WPARAM(titleFont), FALSE);

  GetLocalTime(&moment);
  moment.wYear += 1;
  FillWithNow();
  ShowWindow(window, show);
  SetTimer(window, kClockTimer, 1000, nullptr);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(titleFont);
  return int(message.wParam);
}
