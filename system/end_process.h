// Ending a running program at once and for good.
#pragma once

#include <filesystem>

#include "system/process_snapshot.h"

// Kills the process (SIGKILL). True when the kill was delivered; false for number 0, for a process
// that has gone or may not be ended, and for a number that now belongs to another process than
// the one looked up.
bool EndProcess(ProcessId id);

// Whether the process belongs to this program's user, who may end it: this program's real or
// effective user is the process's real or saved set-user (the kernel's rule for a kill). Another
// user's process counts as not this user's to end even where the kernel would allow it (a
// program run by root). False when the process has gone or cannot be read.
bool MayEndProcess(std::uint32_t number, const std::filesystem::path& procRoot = "/proc");
