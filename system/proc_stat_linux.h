// The fields of /proc/PID/stat and /proc/PID/status that the process list and the look-up by name
// use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/process_snapshot_linux.h"

struct ProcStat {
  std::string command;  // the kernel's command name, between the parentheses
  char state = 0;       // R, S, D, Z (zombie), X (dead), ...
  std::uint32_t flags = 0;  // the kernel's PF_* flags
  std::uint32_t parentProcessId = 0;
  int nice = 0;
  std::uint32_t threadCount = 0;
  std::uint64_t startTime = 0;
};

// Nothing when the line is not a stat line (missing parentheses, too few or unreadable fields).
std::optional<ProcStat> ParseProcStat(std::string_view line);

// No program runs in a zombie (or a dead process being taken away) nor in a kernel thread.
bool RunsAProgram(const ProcStat& stat);

// The owner from the "Uid:" line of a status file (real, effective, saved, file system user ids);
// nothing when there is no such line or it is unreadable.
std::optional<ProcessOwner> ParseProcStatusOwner(std::string_view status);
