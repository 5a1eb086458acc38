// What the process box lists: the name of every process of a snapshot, in snapshot order,
// duplicates kept (GBK).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> ProcessListNames(const std::filesystem::path& procRoot = "/proc");
