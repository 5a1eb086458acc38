// Linux: the snapshot read from the proc file system, in ascending process-id order. procRoot is
// where it is mounted; a test passes a tree of its own. ProcessId.startTime is in clock ticks after
// boot. ProcessEntry.exeFile is the base name of the executable file; else the base name of the
// first word of the command line; else the kernel's command name (kernel threads, zombies).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "system/process_snapshot.h"

// An unreadable root gives an empty snapshot.
std::vector<ProcessEntry> TakeProcessSnapshot(const std::filesystem::path& procRoot);

// The entry of one process now, or nothing if it has gone or cannot be read.
std::optional<ProcessEntry> ReadProcessEntry(std::uint32_t number, const std::filesystem::path& procRoot = "/proc");

// The users who own a process as far as signals go: the real and the saved set-user id.
struct ProcessOwner {
  std::uint32_t realUserId = 0;
  std::uint32_t savedUserId = 0;
};

// Nothing if the process has gone or cannot be read.
std::optional<ProcessOwner> ReadProcessOwner(std::uint32_t number, const std::filesystem::path& procRoot = "/proc");
