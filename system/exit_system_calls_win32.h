// Windows: the calls that shut the computer down or restart it, in a table that a test replaces
// with recorders, so that no test ever makes the real request.
#pragma once

#include <windows.h>

struct ExitSystemCalls {
  // Enables the shutdown privilege in this process's token; whether it could.
  bool (*enableShutdownPrivilege)();
  BOOL(WINAPI* exitWindowsEx)(UINT flags, DWORD reason);
};

// The real calls, unless a test has put others in their place.
extern ExitSystemCalls exitSystemCalls;

// The real privilege step: SE_SHUTDOWN_NAME enabled in the access token of this process, for the
// rest of its life. True when AdjustTokenPrivileges succeeded.
bool EnableShutdownPrivilege();
