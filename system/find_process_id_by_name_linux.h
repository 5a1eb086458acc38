// Linux: the look-up by name over a proc tree that a test may replace.
#pragma once

#include <filesystem>
#include <string_view>

#include "system/find_process_id_by_name.h"

ProcessId FindProcessIdByName(std::string_view name, const std::filesystem::path& procRoot);
bool IsProgramRunning(std::string_view name, const std::filesystem::path& procRoot);
