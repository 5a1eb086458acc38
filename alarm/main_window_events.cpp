/*
 * Connects events to handlers through lambdas that hold references only. The timers are wired but
 * not started here: MainWindowCreated starts 时钟1 and ToggleArmed starts 时钟2.
 */
#include "alarm/main_window_events.h"

#include "alarm/alarm_check.h"
#include "alarm/clock_display.h"
#include "alarm/start_button.h"
#include "alarm/help_about_windows.h"
#include "synth/program_midi_stream.h"
#include "alarm/browse_for_program.h"
#include "alarm/refresh_process_list.h"
#include "system/process_list.h"

void WireMainWindowEvents(MainWindowControls& w, const AlarmActions& actions) {
  w.时钟1.OnTick([&w] { ShowClock(w); });
  w.时钟2.OnTick([&w, &actions] { CheckAlarm(w, actions); });
  w.按钮2.OnClicked([&w, &actions] { ToggleArmed(w, actions); });
  w.按钮4.OnClicked([] { OpenHelpWindow(); });
  w.按钮3.OnClicked([] { OpenAboutWindow(OpenSynthesizerStream); });
  w.按钮1.OnClicked([&w] { BrowseForProgram(w); });
  // The names are fetched inside the handler, so they date from this opening of the list and not
  // from the wiring.
  w.进程组合框.OnListAboutToDropDown([&w] { RefreshProcessList(w, ProcessListNames()); });
}
