// A snapshot of the running processes: all of them in ascending process-id order, each under the
// name a user knows the program by.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Which process: its number, and when it started, which tells a number the kernel has given to a
// newer process apart from the process that had it when it was looked up.
struct ProcessId {
  std::uint32_t number = 0;     // 0: no process
  std::uint64_t startTime = 0;  // clock ticks after boot
  friend bool operator==(const ProcessId&, const ProcessId&) = default;
};

struct ProcessEntry {
  ProcessId id;
  // As the system names it, in UTF-8 (bytes that are no UTF-8 stay as they are). The base name
  // of the executable file; else the base name of the first word of the command line; else the
  // kernel's command name (kernel threads, zombies).
  std::string exeFile;
  bool runsProgram = true;  // false for a zombie and for a kernel thread
};

// procRoot is where the proc file system is mounted; a test passes a tree of its own. An
// unreadable root gives an empty snapshot.
std::vector<ProcessEntry> TakeProcessSnapshot(const std::filesystem::path& procRoot = "/proc");

// The entry of one process now, or nothing if it has gone or cannot be read.
std::optional<ProcessEntry> ReadProcessEntry(std::uint32_t number, const std::filesystem::path& procRoot = "/proc");

// The users who own a process as far as signals go: the real and the saved set-user id.
struct ProcessOwner {
  std::uint32_t realUserId = 0;
  std::uint32_t savedUserId = 0;
};

// Nothing if the process has gone or cannot be read.
std::optional<ProcessOwner> ReadProcessOwner(std::uint32_t number, const std::filesystem::path& procRoot = "/proc");
