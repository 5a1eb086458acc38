// Windows: SetThreadExecutionState with ES_CONTINUOUS | ES_SYSTEM_REQUIRED, which holds for as
// long as the thread that asked (the window's) lives or until it asks for ES_CONTINUOUS alone. It
// keeps the computer from sleeping when idle; a sleep the user asks for still goes ahead.
#include "system/keep_awake_call_win32.h"
#include "system/keep_awake_requests.h"

EXECUTION_STATE(WINAPI* setThreadExecutionState)(EXECUTION_STATE state) = SetThreadExecutionState;

namespace {

class ExecutionStateRequests : public KeepAwake::Requests {
 public:
  void Hold() override { setThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED); }
  void LetGo() override { setThreadExecutionState(ES_CONTINUOUS); }
};

}  // namespace

std::unique_ptr<KeepAwake::Requests> SystemKeepAwakeRequests() { return std::make_unique<ExecutionStateRequests>(); }
