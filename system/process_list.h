// What the process box lists: the name of each of the first 1,024 processes of a snapshot, in
// snapshot order, duplicates kept (UTF-8, as the system names them).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "system/process_snapshot.h"

inline constexpr std::size_t kProcessListCapacity = 1024;

std::vector<std::string> ProcessListNames();

// The same from a snapshot already taken.
std::vector<std::string> ProcessListNames(std::vector<ProcessEntry> snapshot);
