// Ending a running program at once and for good.
#pragma once

#include <cstdint>

#include "system/process_snapshot.h"

// Ends the process. True when it was told to end; false for number 0, for a process that has gone
// or may not be ended, and for a number that now belongs to another process than the one looked
// up.
bool EndProcess(ProcessId id);

// Whether this program's user may end the process. False when it has gone.
bool MayEndProcess(std::uint32_t number);
