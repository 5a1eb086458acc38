/*
 * Looks the name up again only when nothing was ended, to tell "not ended" from "not running".
 */
#include "system/close_program.h"

#include "system/end_process.h"
#include "system/find_process_id_by_name.h"

CloseOutcome CloseProgram(std::string_view name) {
  if (EndProcess(FindProcessIdByName(name))) return CloseOutcome::kClosed;
  return IsProgramRunning(name) ? CloseOutcome::kNotEnded : CloseOutcome::kNotRunning;
}
