// Windows: the call that keeps the computer awake for the thread that makes it, which a test
// replaces with a recorder.
#pragma once

#include <windows.h>

// SetThreadExecutionState, unless a test has put another in its place.
extern EXECUTION_STATE(WINAPI* setThreadExecutionState)(EXECUTION_STATE state);
