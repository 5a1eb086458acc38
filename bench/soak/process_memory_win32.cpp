// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include "bench/soak/process_memory.h"

// The private bytes are the process's commit charge, which Windows gives as PagefileUsage (and
// again as PrivateUsage in the extended counters, which Wine leaves empty).
std::vector<MemoryFigure> ProcessMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return {{"working set", static_cast<long>(counters.WorkingSetSize / 1024)},
          {"private bytes", static_cast<long>(counters.PagefileUsage / 1024)}};
}
