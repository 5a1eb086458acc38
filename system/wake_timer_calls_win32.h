// Windows: the calls that set and take back the waitable timer that wakes the computer, which a
// test replaces with recorders.
#pragma once

#include <windows.h>

// CreateWaitableTimerW, SetWaitableTimer and CancelWaitableTimer, unless a test has put others in
// their place.
extern HANDLE(WINAPI* createWaitableTimerW)(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, LPCWSTR name);
extern BOOL(WINAPI* setWaitableTimer)(HANDLE timer, const LARGE_INTEGER* dueTime, LONG period,
                                      PTIMERAPCROUTINE completion, LPVOID argument, BOOL resume);
extern BOOL(WINAPI* cancelWaitableTimer)(HANDLE timer);
