#include "alarm/created_handler.h"

#include "ui/theme.h"
#include "datetime/date_time.h"
#include "datetime/integer_text.h"
#include "datetime/local_clock.h"

namespace {

// Each box gets its field from a reading of the clock of its own.
void FillAlarmBoxesWithNow(MainWindowControls& w) {
  w.组合框1.SetText(IntegerToText(YearOf(CurrentDateTime())));
  w.组合框2.SetText(IntegerToText(MonthOf(CurrentDateTime())));
  w.组合框3.SetText(IntegerToText(DayOf(CurrentDateTime())));
  w.组合框4.SetText(IntegerToText(HourOf(CurrentDateTime())));
  w.组合框5.SetText(IntegerToText(MinuteOf(CurrentDateTime())));
  w.组合框6.SetText(IntegerToText(SecondOf(CurrentDateTime())));
}

}  // namespace

void MainWindowCreated(MainWindowControls& w) {
  SwitchToThemedLook();
  FillAlarmBoxesWithNow(w);
  w.时钟1.SetPeriod(1000);
}
