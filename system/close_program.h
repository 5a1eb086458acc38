// Closing a running program by the name the user typed or picked, and what came of it.
#pragma once

#include <string_view>

enum class CloseOutcome {
  kClosed,      // a process of that name was ended
  kNotRunning,  // no process runs a program of that name
  kNotEnded,    // programs of that name run, but none that this user may end could be ended
};

// Ends the process FindProcessIdByName gives for the name (UTF-8, as typed).
CloseOutcome CloseProgram(std::string_view name);
