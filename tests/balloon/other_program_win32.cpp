#include "tests/balloon/other_program_win32.h"

#include "tests/ui/run_messages_win32.h"
#include "tests/ui/settled_activation_win32.h"

OtherProgram::OtherProgram() {
  thread_ = std::thread([this] {
    HWND window = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 50, 50, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    threadId_ = GetCurrentThreadId();
    window_ = window;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    DestroyWindow(window);
  });
  RunMessagesUntil([&] { return window_ != nullptr; }, 2000);
}

OtherProgram::~OtherProgram() {
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void OtherProgram::Activate() {
  // Activation is handed over from the thread that has it; once it has settled, the news has
  // reached this program's windows.
  SettleActivation(window_);
}
