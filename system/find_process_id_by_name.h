// Looking up a running program by the name the user typed or picked.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "system/process_snapshot.h"

// The first process, in snapshot order over every running process, that runs a program whose name
// equals the given one (UTF-8, as typed) as ProcessNamesEqual has it, and that this user may end
// (MayEndProcess); number 0 if there is none.
ProcessId FindProcessIdByName(std::string_view name);

// Whether any process runs a program of that name, this user's or another's.
bool IsProgramRunning(std::string_view name);

// The same two over a snapshot already taken, with the rule of who may end a process.
ProcessId FirstProcessNamed(const std::vector<ProcessEntry>& snapshot, std::string_view name,
                            const std::function<bool(std::uint32_t number)>& mayEnd);
bool AnyProgramNamed(const std::vector<ProcessEntry>& snapshot, std::string_view name);
