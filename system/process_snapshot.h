// A snapshot of the running processes, each under the name a user knows the program by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which process: its number, and when it started, which tells a number the system has given to a
// newer process apart from the process that had it when it was looked up.
struct ProcessId {
  std::uint32_t number = 0;     // 0: no process
  std::uint64_t startTime = 0;  // in the system's own units; 0 where it could not be read
  friend bool operator==(const ProcessId&, const ProcessId&) = default;
};

struct ProcessEntry {
  ProcessId id;
  // The file name of the program it runs, as the system names it, in UTF-8 (bytes that are no
  // UTF-8 stay as they are).
  std::string exeFile;
  bool runsProgram = true;  // false where no program runs in it (a zombie, a kernel thread)
};

// Every running process now, in the system's order; empty when no snapshot can be had.
std::vector<ProcessEntry> TakeProcessSnapshot();
