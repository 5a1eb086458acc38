// Looking up a running program by the name the user typed or picked.
#pragma once

#include <filesystem>
#include <string_view>

#include "system/process_snapshot.h"

// The first process of a snapshot, in snapshot order, whose name equals the given GBK name as
// ProcessNamesEqual has it; number 0 if there is none.
ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot = "/proc");
