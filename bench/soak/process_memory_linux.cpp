/*
 * Reads the resident memory afresh from /proc/self/status on each call; 0 stands for no VmRSS line
 * found.
 */
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/soak/process_memory.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // atol skips the padding before the number and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

}  // namespace

std::vector<MemoryFigure> ProcessMemory() { return {{"resident memory", ResidentKiB()}}; }
