// Linux: the process box's list from a proc tree that a test may replace.
#pragma once

#include <filesystem>

#include "system/process_list.h"

std::vector<std::string> ProcessListNames(const std::filesystem::path& procRoot);
