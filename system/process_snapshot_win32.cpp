// Windows: the toolhelp snapshot of every process, in its order, each under the file name of the
// program it runs and with its creation time (ProcessId.startTime) where this user may read it.
#include <windows.h>
#include <tlhelp32.h>

#include "system/creation_time_win32.h"
#include "system/process_snapshot.h"
#include "system/unique_handle_win32.h"
#include "texts/wide_text_win32.h"

std::vector<ProcessEntry> TakeProcessSnapshot() {
  std::vector<ProcessEntry> entries;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return entries;
  PROCESSENTRY32W process{};
  process.dwSize = sizeof process;
  for (BOOL more = Process32FirstW(snapshot.get(), &process); more; more = Process32NextW(snapshot.get(), &process)) {
    ProcessEntry& entry = entries.emplace_back();
    entry.id = {process.th32ProcessID, CreationTime(process.th32ProcessID)};
    entry.exeFile = Utf8FromWide(process.szExeFile);
  }
  return entries;
}
