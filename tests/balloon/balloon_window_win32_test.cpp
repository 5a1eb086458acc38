// The balloon's window on Windows: its kind, its place and pixels on the screen, and what takes it
// down (its time, the program losing the activation, its owner's end, input in the program).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "balloon/balloon_drawing_win32.h"
#include "balloon/balloon_input_watch_win32.h"
#include "balloon/balloon_layer.h"
#include "balloon/balloon_pixel.h"
#include "balloon/balloon_scaling.h"
#include "balloon/balloon_window_win32.h"
#include "tests/balloon/other_program_win32.h"
#include "tests/ui/run_messages_win32.h"
#include "tests/ui/settled_activation_win32.h"
#include "texts/system_texts.h"

namespace balloon {
namespace {

Box Desktop() {
  return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
          GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// A plain white window over the whole primary screen, standing for the program's main window:
// what the balloon is laid over is known.
HWND MakeMainWindow() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = L"BalloonTestMain";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"main", WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  return window;
}

// What the screen shows in `area`, as 0xffRRGGBB pixels.
Grid<std::uint32_t> ScreenPixels(Box area) {
  Grid<std::uint32_t> pixels(area.width, area.height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, area.width, area.height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, area.width, area.height, screen, area.x, area.y, SRCCOPY | CAPTUREBLT);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = area.width;
  info.bmiHeader.biHeight = -area.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memory, bitmap, 0, area.height, pixels.cells.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (std::uint32_t& pixel : pixels.cells) pixel |= 0xff000000;
  return pixels;
}

// The alarm's balloon: its text at the anchor the alarm gives it on the primary screen.
struct AlarmBalloon {
  Settings settings = InDevicePixels(k气球提示框1, ScreenScale());
  Point anchor = {GetSystemMetrics(SM_CXSCREEN) - 60, GetSystemMetrics(SM_CYSCREEN) - 20};
  Layout layout = PlaceBalloon(MeasureBalloonText(texts::时间到了, settings), anchor, Desktop(), settings);
  Grid<std::uint32_t> layer = DrawBalloon(layout, texts::时间到了, settings);
  Point where = {layout.window.x, layout.window.y};
};

class BalloonWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    main = MakeMainWindow();
    ASSERT_TRUE(main);
    ASSERT_TRUE(SettleActivation(main));
    window = std::make_unique<BalloonWindow>(main, [this] { ++tookItselfDown; });
    ASSERT_TRUE(window->Handle());
  }
  void TearDown() override {
    window.reset();
    if (IsWindow(main)) DestroyWindow(main);
  }

  void PutUp(int hideAfterMs = 0) {
    window->PutUp(balloon.layer, balloon.where, hideAfterMs);
    RunMessagesFor(100);
  }

  HWND main = nullptr;
  AlarmBalloon balloon;
  std::unique_ptr<BalloonWindow> window;
  int tookItselfDown = 0;
};

TEST_F(BalloonWindowTest, LayeredTopMostToolWindowShownWithoutTakingTheActivation) {
  PutUp();
  HWND shown = window->Handle();
  EXPECT_TRUE(window->IsUp());
  EXPECT_TRUE(IsWindowVisible(shown));
  const LONG_PTR extended = GetWindowLongPtrW(shown, GWL_EXSTYLE);
  for (DWORD style : {DWORD{WS_EX_LAYERED}, DWORD{WS_EX_TOPMOST}, DWORD{WS_EX_TOOLWINDOW}, DWORD{WS_EX_NOACTIVATE}}) {
    EXPECT_EQ(extended & style, LONG_PTR{style}) << std::hex << style;
  }
  EXPECT_EQ(GetWindowLongPtrW(shown, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), WS_POPUP);
  EXPECT_EQ(GetWindow(shown, GW_OWNER), main);
  EXPECT_EQ(GetForegroundWindow(), main);
  EXPECT_EQ(GetActiveWindow(), main);

  // The layer's size, the shadow included, with the stem's tip at the anchor.
  RECT rect;
  GetWindowRect(shown, &rect);
  EXPECT_EQ(rect.left, balloon.where.x);
  EXPECT_EQ(rect.top, balloon.where.y);
  EXPECT_EQ(rect.right - rect.left, balloon.layer.width);
  EXPECT_EQ(rect.bottom - rect.top, balloon.layer.height);
  EXPECT_EQ(balloon.where.x + balloon.layout.tip.x, balloon.anchor.x);
  EXPECT_EQ(balloon.where.y + balloon.layout.tip.y, balloon.anchor.y);
  EXPECT_EQ(tookItselfDown, 0);
}

// Over the white main window at the bottom-right corner. The test's display has no compositing
// manager: there Wine shows the layer's premultiplied colours wherever it covers anything (the fill
// at 90 %, the border, the text, the shadow as black) and leaves the screen as it was where the
// layer is fully transparent.
TEST_F(BalloonWindowTest, ShowsTheLayersPixelsWhereItCoversTheScreen) {
  const Box area = {balloon.where.x, balloon.where.y, balloon.layer.width, balloon.layer.height};
  PutUp();
  const Grid<std::uint32_t> screen = ScreenPixels(area);
  const Grid<std::uint32_t> white(area.width, area.height, 0xffffffff);
  const Grid<std::uint32_t> overBlack = LaidOver(balloon.layer, Grid<std::uint32_t>(area.width, area.height, 0xff000000));
  const Box& body = balloon.layout.body;

  auto matches = [](std::uint32_t seen, std::uint32_t wanted) {
    return std::abs(RedOf(seen) - RedOf(wanted)) <= 2 && std::abs(GreenOf(seen) - GreenOf(wanted)) <= 2 &&
           std::abs(BlueOf(seen) - BlueOf(wanted)) <= 2;
  };
  const struct {
    const char* name;
    Point at;
  } places[] = {
      {"outside the rounded corner", {0, 0}},
      {"beside the stem", {2, area.height - 2}},
      {"the fill's top-left", {body.x + 6, body.y + 6}},
      {"the fill's bottom-right", {body.Right() - 6, body.Bottom() - 6}},
      {"the border", {body.x + body.width / 2, body.y}},
      {"the shadow beside the body", {body.Right() + 2, body.y + body.height / 2}},
  };
  for (const auto& place : places) {
    const std::uint32_t layer = balloon.layer(place.at.x, place.at.y);
    const std::uint32_t wanted = AlphaOf(layer) ? overBlack(place.at.x, place.at.y) : white(place.at.x, place.at.y);
    const std::uint32_t seen = screen(place.at.x, place.at.y);
    EXPECT_TRUE(matches(seen, wanted)) << place.name << ": " << std::hex << seen << " for " << wanted;
  }
  // Colour 1 gathers at the top left, colour 3 at the bottom right.
  const std::uint32_t topLeft = screen(body.x + 6, body.y + 6), bottomRight = screen(body.Right() - 6, body.Bottom() - 6);
  EXPECT_GT(RedOf(topLeft), 200);
  EXPECT_LT(BlueOf(topLeft), 60);
  EXPECT_GT(BlueOf(bottomRight), 180);
  EXPECT_LT(RedOf(bottomRight), 60);

  // The text: dark strokes within its box, where the fill alone is never that dark.
  const Box text = {body.x + balloon.settings.textMarginX, body.y + balloon.settings.textMarginY,
                    body.width - 2 * balloon.settings.textMarginX, body.height - 2 * balloon.settings.textMarginY};
  int dark = 0;
  for (int y = text.y; y < text.Bottom(); ++y) {
    for (int x = text.x; x < text.Right(); ++x) {
      const std::uint32_t p = screen(x, y);
      if (RedOf(p) + GreenOf(p) + BlueOf(p) < 250) ++dark;
    }
  }
  EXPECT_GT(dark, text.width * text.height / 20);
}

// The timed cases put the balloon up without handling messages after, so that its time cannot run
// out before the test looks, however slowly the machine runs; each is measured from just before
// it is put up to when it is seen down.

TEST_F(BalloonWindowTest, TakesItselfDownWhenItsTimeRunsOut) {
  const ULONGLONG putUpAt = GetTickCount64();
  window->PutUp(balloon.layer, balloon.where, 300);
  EXPECT_TRUE(window->IsUp());
  ASSERT_TRUE(RunMessagesUntil([&] { return !window->IsUp(); }, 10000));
  EXPECT_GE(GetTickCount64() - putUpAt, 300u - 16);  // the tick count moves in steps of up to 16 ms
  EXPECT_FALSE(IsWindowVisible(window->Handle()));
  RunMessagesFor(400);  // the timer ended with the balloon
  EXPECT_EQ(tookItselfDown, 1);
}

TEST_F(BalloonWindowTest, PutUpAgainStartsItsTimeAfresh) {
  window->PutUp(balloon.layer, balloon.where, 400);
  Sleep(250);
  const ULONGLONG againAt = GetTickCount64();
  window->PutUp(balloon.layer, balloon.where, 400);
  EXPECT_TRUE(window->IsUp());
  ASSERT_TRUE(RunMessagesUntil([&] { return !window->IsUp(); }, 10000));
  // The first time would have run out 150 ms after the second putting up.
  EXPECT_GE(GetTickCount64() - againAt, 400u - 16);
  EXPECT_EQ(tookItselfDown, 1);
}

TEST_F(BalloonWindowTest, TakenDownByTheProgramItDoesNotReportIt) {
  window->PutUp(balloon.layer, balloon.where, 300);
  window->TakeDown();
  EXPECT_FALSE(window->IsUp());
  EXPECT_FALSE(IsWindowVisible(window->Handle()));
  RunMessagesFor(500);
  EXPECT_EQ(tookItselfDown, 0);
}

TEST_F(BalloonWindowTest, GoesWithItsOwner) {
  PutUp();
  DestroyWindow(main);
  EXPECT_EQ(window->Handle(), nullptr);
  EXPECT_FALSE(window->IsUp());
  EXPECT_EQ(tookItselfDown, 1);
}

TEST_F(BalloonWindowTest, TakesItselfDownWhenTheProgramLosesTheActivation) {
  OtherProgram other;
  // The other program's window may have taken the activation as it came up.
  ASSERT_TRUE(SettleActivation(main));
  PutUp();
  other.Activate();
  ASSERT_EQ(GetForegroundWindow(), other.Window());
  EXPECT_TRUE(RunMessagesUntil([&] { return !window->IsUp(); }, 2000));
  EXPECT_EQ(tookItselfDown, 1);
}

TEST_F(BalloonWindowTest, PutUpWhileAnotherProgramIsActiveItStays) {
  OtherProgram other;
  other.Activate();
  ASSERT_EQ(GetForegroundWindow(), other.Window());
  PutUp();
  RunMessagesFor(300);
  EXPECT_TRUE(window->IsUp());
  EXPECT_EQ(GetForegroundWindow(), other.Window());
  EXPECT_EQ(tookItselfDown, 0);
}

class BalloonInputWatchTest : public BalloonWindowTest {
 protected:
  void SetUp() override {
    BalloonWindowTest::SetUp();
    watch = std::make_unique<BalloonInputWatch>([this] { ++takeDowns; });
  }
  void TearDown() override {
    watch.reset();
    BalloonWindowTest::TearDown();
  }

  std::unique_ptr<BalloonInputWatch> watch;
  int takeDowns = 0;
};

TEST_F(BalloonInputWatchTest, ButtonsWheelAndKeysGoingDownInAnyWindowOfTheProgramAreSeenOnce) {
  PutUp();
  const UINT takesDown[] = {WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,     WM_RBUTTONDBLCLK,
                            WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,   WM_MOUSEWHEEL,      WM_NCLBUTTONDOWN,
                            WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN,
                            WM_NCMBUTTONDBLCLK, WM_KEYDOWN,       WM_SYSKEYDOWN};
  for (HWND to : {main, window->Handle()}) {
    for (UINT message : takesDown) {
      takeDowns = 0;
      PostMessageW(to, message, 0, 0);
      RunMessagesFor(20);
      EXPECT_EQ(takeDowns, 1) << std::hex << message << " to " << (to == main ? "the main window" : "the balloon");
    }
  }
  const UINT passes[] = {WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONUP, WM_KEYUP, WM_CHAR, WM_XBUTTONDOWN};
  takeDowns = 0;
  for (UINT message : passes) PostMessageW(main, message, 0, 0);
  RunMessagesFor(50);
  EXPECT_EQ(takeDowns, 0);
}

// Input as the user gives it: the system puts it in the queue of the window it goes to.
TEST_F(BalloonInputWatchTest, ARealClickOnTheBalloonAndARealKeyPressAreSeen) {
  PutUp();
  const Box& body = balloon.layout.body;
  const int x = balloon.where.x + body.x + body.width / 2, y = balloon.where.y + body.y + body.height / 2;
  auto absolute = [](int at, int size) { return static_cast<LONG>((at * 65535 + size / 2) / (size - 1)); };
  INPUT click[3] = {};
  for (INPUT& input : click) input.type = INPUT_MOUSE;
  click[0].mi = {absolute(x, GetSystemMetrics(SM_CXSCREEN)), absolute(y, GetSystemMetrics(SM_CYSCREEN)), 0,
                 MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, 0};
  RunMessagesFor(50);
  SendInput(1, click, sizeof(INPUT));
  RunMessagesFor(100);
  EXPECT_EQ(takeDowns, 0) << "moving the mouse over it";
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, click + 1, sizeof(INPUT));
  EXPECT_TRUE(RunMessagesUntil([&] { return takeDowns == 1; }, 1000)) << "a click on the balloon";
  EXPECT_EQ(GetForegroundWindow(), main);

  takeDowns = 0;
  INPUT key[2] = {};
  for (INPUT& input : key) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = 'A';
  }
  key[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, key, sizeof(INPUT));
  EXPECT_TRUE(RunMessagesUntil([&] { return takeDowns == 1; }, 1000)) << "a key press in the main window";
}

}  // namespace
}  // namespace balloon
