// Ending a running program at once and for good.
#pragma once

#include "system/process_snapshot.h"

// Kills the process (SIGKILL). True when the kill was delivered; false for number 0, for a process
// that has gone or may not be ended, and for a number that now belongs to another process than
// the one looked up.
bool EndProcess(ProcessId id);
