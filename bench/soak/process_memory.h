#pragma once
// The figures of this process's memory that the soak follows, in KiB: on Linux its resident
// memory (VmRSS); on Windows its working set and its private bytes (GetProcessMemoryInfo).
#include <vector>

struct MemoryFigure {
  const char* name;
  long kib;
};

std::vector<MemoryFigure> ProcessMemory();
