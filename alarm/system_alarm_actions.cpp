/*
 * Supplies the actions that reach outside the program. The controls are read when an action runs,
 * not when it is bound, so late changes to the boxes count.
 */
#include "alarm/system_alarm_actions.h"

#include <string>

#include "system/close_program.h"
#include "system/exit_system.h"
#include "system/launch_program.h"
#include "texts/gbk.h"
#include "texts/system_texts.h"

namespace {

constexpr int kShutDown = 1;
constexpr int kRestart = 2;

std::string_view OutcomeText(CloseOutcome outcome) {
  switch (outcome) {
    case CloseOutcome::kClosed: return texts::已关闭;
    case CloseOutcome::kNotRunning: return texts::未在运行;
    case CloseOutcome::kNotEnded: return texts::无法关闭;
  }
  // Reached only by a value outside the three outcomes, which then adds no text.
  return {};
}

// "程序：" + the program as typed + what came of it. UTF-8: GBK may lack some of the name's
// characters.
std::string CloseNotice(const std::string& program, CloseOutcome outcome) {
  // The program's name is UTF-8 already, so only the fixed texts are converted.
  return Utf8FromGbkReplacing(texts::程序) + program + Utf8FromGbkReplacing(OutcomeText(outcome));
}

}  // namespace

void RunProgramAction(MainWindowControls& w) {
  w.运行程序x.SetChecked(0);
  LaunchProgram(w.编辑框1.Content(), "");
}

void CloseProgramAction(MainWindowControls& w) {
  const CloseOutcome outcome = CloseProgram(w.进程组合框.Utf8Text());
  // Unticked before the message box opens: 时钟2 ticks on while it is shown, and another tick within
  // the alarm's second goes off again. A box still ticked would then close a program and open a
  // notice a second time.
  w.关闭程序x.SetChecked(0);
  w.window.ShowMessage(CloseNotice(w.进程组合框.Utf8Text(), outcome), texts::信息);
}

void BindSystemActions(AlarmActions& actions, MainWindowControls& w) {
  actions.runProgram = [&w] { RunProgramAction(w); };
  actions.shutDown = [] { ExitSystem(kShutDown); };
  actions.restart = [] { ExitSystem(kRestart); };
  actions.closeProgram = [&w] { CloseProgramAction(w); };
}
