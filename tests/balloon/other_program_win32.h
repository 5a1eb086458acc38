#pragma once
// Another program's window, made and run on a thread of its own: activation moving to it is this
// program losing the activation.
#include <windows.h>

#include <atomic>
#include <thread>

class OtherProgram {
 public:
  OtherProgram();
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Gives its window the activation, and waits until this program's windows have heard of it.
  void Activate();
  HWND Window() const { return window_; }

 private:
  std::thread thread_;
  std::atomic<DWORD> threadId_ = 0;
  std::atomic<HWND> window_ = nullptr;
};
