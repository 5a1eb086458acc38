// 时钟2's ticks keep running while one of its own ticks holds a message box or the About window
// open: the modal loops of both dispatch the thread's timers.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>

#include "alarm/help_about_designs.h"
#include "alarm/main_window.h"
#include "ui/message_loop_win32.h"
#include "ui/modal_window.h"
#include "ui/widgets_win32.h"

namespace {

constexpr int kNestedTicksWanted = 3;

HWND MessageBoxOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM result) {
        wchar_t className[16] = {};
        GetClassNameW(w, className, 16);
        if (std::wstring(className) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(result) = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

class NestedTicksTest : public testing::Test {
 protected:
  void SetUp() override {
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
    ShowWindow(window->Widget().hwnd, SW_SHOW);
  }

  // Runs the message loop with 时钟2 ticking every 50 ms: the first tick calls `openModal`, which
  // returns once `closeModal` has been called; the ticks that run meanwhile are counted, and the
  // third of them calls `closeModal`.
  void RunTicks(const std::function<void()>& openModal, const std::function<void()>& closeModal) {
    Timer& 时钟2 = window->Controls().时钟2;
    bool modalOpen = false;
    时钟2.OnTick([&] {
      if (modalOpen) {
        if (++nestedTicks == kNestedTicksWanted) closeModal();
        return;
      }
      if (nestedTicks > 0) return;
      modalOpen = true;
      openModal();
      modalOpen = false;
      时钟2.SetPeriod(0);
      PostQuitMessage(0);
    });
    // Ends the loop if the modal never closes.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      ADD_FAILURE() << "still open after 10 s";
      PostQuitMessage(1);
    });
    时钟2.SetPeriod(50);
    EXPECT_EQ(RunMessageLoop(), 0);
    KillTimer(nullptr, watchdog);
  }

  std::unique_ptr<MainWindow> window;
  int nestedTicks = 0;
};

TEST_F(NestedTicksTest, TicksRunInsideAnOpenMessageBox) {
  RunTicks([&] { window->Controls().window.ShowMessage("nested", "caption"); },
           [] { PostMessageW(MessageBoxOfThisThread(), WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(nestedTicks, kNestedTicksWanted);
}

TEST_F(NestedTicksTest, TicksRunInsideAnOpenAboutWindowThatDisablesTheMainWindow) {
  HWND about = nullptr;
  bool mainWindowDisabled = false;
  RunTicks(
      [&] {
        EXPECT_TRUE(OpenModal(AboutWindowDesign(), [&](TopLevelWindow& w) { about = w.hwnd; }));
      },
      [&] {
        mainWindowDisabled = !IsWindowEnabled(window->Widget().hwnd);
        PostMessageW(about, WM_CLOSE, 0, 0);
      });
  EXPECT_EQ(nestedTicks, kNestedTicksWanted);
  EXPECT_TRUE(mainWindowDisabled);
  EXPECT_TRUE(IsWindowEnabled(window->Widget().hwnd));
  EXPECT_FALSE(IsWindow(about));
}

}  // namespace
