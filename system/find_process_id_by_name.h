// Looking up a running program by the name the user typed or picked.
#pragma once

#include <filesystem>
#include <string_view>

#include "system/process_snapshot.h"

// The first process, in snapshot order over every running process, that runs a program (no zombie,
// no kernel thread), whose name equals the given one (UTF-8, as typed) as ProcessNamesEqual has it,
// and that this user may end (MayEndProcess); number 0 if there is none.
ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot = "/proc");

// Whether any process runs a program of that name, this user's or another's.
bool IsProgramRunning(std::string_view name, const std::filesystem::path& procRoot = "/proc");
