/*
 * Reads when a process was created, from a handle or by opening its number, as one 64-bit value.
 */
#include "system/creation_time_win32.h"

#include "system/unique_handle_win32.h"

std::uint64_t CreationTime(HANDLE process) {
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  // Widened before the shift, since a 32-bit value cannot be shifted by 32.
  return static_cast<std::uint64_t>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
}

std::uint64_t CreationTime(DWORD number) {
  const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, number));
  return process ? CreationTime(process.get()) : 0;
}
