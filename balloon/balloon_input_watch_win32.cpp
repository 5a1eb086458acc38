/*
 * Hooks the calling thread's message queue and runs a callback when one of the listed input
 * messages is taken from it. The hook procedure is static and receives no object, so it finds its
 * watch through a pointer that the constructor sets and the destructor clears.
 */
#include "balloon/balloon_input_watch_win32.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<UINT, 15> kTakesBalloonDown = {
    WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,   WM_MBUTTONDOWN,
    WM_MBUTTONDBLCLK, WM_MOUSEWHEEL,      WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN,
    WM_NCRBUTTONDBLCLK, WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK, WM_KEYDOWN,      WM_SYSKEYDOWN};

// Held per thread like the hook itself, so a watch must be destroyed on the thread that made it.
thread_local BalloonInputWatch* watching = nullptr;

}  // namespace

BalloonInputWatch::BalloonInputWatch(std::function<void()> takeDown)
    : takeDown_(std::move(takeDown)),
      hook_(SetWindowsHookExW(WH_GETMESSAGE, MessageTaken, nullptr, GetCurrentThreadId())) {
  watching = this;
}

BalloonInputWatch::~BalloonInputWatch() {
  if (hook_) UnhookWindowsHookEx(hook_);
  // A newer watch may have replaced the pointer; its entry must stay.
  if (watching == this) watching = nullptr;
}

// A message merely peeked at is seen again when it is taken, and counts then.
LRESULT CALLBACK BalloonInputWatch::MessageTaken(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && removal == PM_REMOVE && watching) {
    const UINT kind = reinterpret_cast<const MSG*>(message)->message;
    if (std::find(kTakesBalloonDown.begin(), kTakesBalloonDown.end(), kind) != kTakesBalloonDown.end()) {
      watching->takeDown_();
    }
  }
  // Passed on in every case, so that other hooks see the message too; Windows ignores the first
  // argument.
  return CallNextHookEx(nullptr, code, removal, message);
}
