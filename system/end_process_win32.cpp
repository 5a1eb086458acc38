// Windows: the process is opened once, both to check it and to end it. While a handle to it is
// open, Windows gives its number to no other process, so when its creation time is still the one
// looked up, TerminateProcess (exit code 0) ends that process and no newer one. A process that has
// ended already, but whose handles others still hold, is not ended again.
#include "system/creation_time_win32.h"
#include "system/end_process.h"
#include "system/unique_handle_win32.h"

bool EndProcess(ProcessId id) {
  if (id.number == 0) return false;
  constexpr DWORD kAccess = PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE;
  const UniqueHandle process(OpenProcess(kAccess, FALSE, id.number));
  if (!process) return false;
  const std::uint64_t created = CreationTime(process.get());
  const bool running = WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
  if (created == 0 || created != id.startTime || !running) return false;
  return TerminateProcess(process.get(), 0);
}

bool MayEndProcess(std::uint32_t number) {
  return static_cast<bool>(UniqueHandle(OpenProcess(PROCESS_TERMINATE, FALSE, number)));
}
