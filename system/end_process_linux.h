// Linux: who may end a process, read from a proc tree that a test may replace.
#pragma once

#include <cstdint>
#include <filesystem>

// Whether the process belongs to this program's user, who may end it: this program's real or
// effective user is the process's real or saved set-user (the kernel's rule for a kill). Another
// user's process counts as not this user's to end even where the kernel would allow it (a
// program run by root). False when the process has gone or cannot be read.
bool MayEndProcess(std::uint32_t number, const std::filesystem::path& procRoot);
