// The fields of /proc/PID/stat that the process list uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ProcStat {
  std::string command;  // the kernel's command name, between the parentheses
  std::uint32_t parentProcessId = 0;
  int nice = 0;
  std::uint32_t threadCount = 0;
  std::uint64_t startTime = 0;
};

// Nothing when the line is not a stat line (missing parentheses, too few or unreadable fields).
std::optional<ProcStat> ParseProcStat(std::string_view line);
