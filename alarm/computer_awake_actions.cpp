/*
 * Ties three action slots to two objects held by reference, turning the local alarm moment into
 * UTC for the timer.
 */
#include "alarm/computer_awake_actions.h"

#include "datetime/local_clock.h"

void BindComputerAwakeActions(AlarmActions& actions, KeepAwake& awake, WakeTimer& wake) {
  actions.keepAwake = [&awake] { awake.Hold(); };
  actions.letSleep = [&awake, &wake] {
    awake.LetGo();
    wake.Cancel();
  };
  actions.wakeFor = [&wake](DateTime moment) { wake.WakeAt(FirstUtcSecondReading(moment)); };
}
