/*
 * Connects the alarm's action slots to the functions that launch, end and exit. The bound closures
 * hold w by reference, so the controls are read when an action runs, not when it is bound.
 * Shutdown and restart read no control and differ only in the code given to ExitSystem.
 */
#include "system/system_alarm_actions.h"

#include <string>

#include "system/end_process.h"
#include "system/exit_system.h"
#include "system/find_process_id_by_name.h"
#include "system/launch_program.h"
#include "texts/system_texts.h"

namespace {

constexpr int kShutDown = 1;
constexpr int kRestart = 2;

std::string ClosedNotice(const std::string& program) {
  return std::string(texts::程序) + program + std::string(texts::已关闭);
}

}  // namespace

void RunProgramAction(MainWindowControls& w) {
  w.运行程序x.SetChecked(0);
  LaunchProgram(w.编辑框1.Content(), "");
}

void CloseProgramAction(MainWindowControls& w) {
  EndProcess(FindProcessIdByName(w.进程组合框.Text()));
  // Unticked before the notice, so the box is already clear while the notice waits for the user.
  w.关闭程序x.SetChecked(0);
  w.window.ShowMessage(ClosedNotice(w.进程组合框.Text()), texts::信息);
}

void BindSystemActions(AlarmActions& actions, MainWindowControls& w) {
  actions.runProgram = [&w] { RunProgramAction(w); };
  actions.shutDown = [] { ExitSystem(kShutDown); };
  actions.restart = [] { ExitSystem(kRestart); };
  actions.closeProgram = [&w] { CloseProgramAction(w); };
}
