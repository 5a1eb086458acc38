// Windows: a forced shutdown or restart through ExitWindowsEx, after the shutdown privilege has
// been enabled, which Windows requires of the caller. Neither result is looked at: a refused
// request changes nothing, and the call returns at once.
#include "system/exit_system_calls_win32.h"
#include "system/exit_system.h"

namespace {

constexpr DWORD kReason = 0xFFFF;

// EWX_SHUTDOWN | EWX_FORCE for kind 1, EWX_REBOOT | EWX_FORCE for kind 2; 0 for any other kind.
UINT ExitFlags(int kind) {
  switch (kind) {
    case 1: return EWX_SHUTDOWN | EWX_FORCE;
    case 2: return EWX_REBOOT | EWX_FORCE;
    default: return 0;
  }
}

}  // namespace

ExitSystemCalls exitSystemCalls{EnableShutdownPrivilege, ExitWindowsEx};

bool EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  TOKEN_PRIVILEGES request{};
  request.PrivilegeCount = 1;
  request.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  const bool enabled = LookupPrivilegeValue(nullptr, SE_SHUTDOWN_NAME, &request.Privileges[0].Luid) &&
                       AdjustTokenPrivileges(token, FALSE, &request, 0, nullptr, nullptr);
  CloseHandle(token);
  return enabled;
}

void ExitSystem(int kind) {
  const UINT flags = ExitFlags(kind);
  if (flags == 0) return;
  exitSystemCalls.enableShutdownPrivilege();
  exitSystemCalls.exitWindowsEx(flags, kReason);
}
