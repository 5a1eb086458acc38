/*
 * Writes the two time labels. 标签12 is more than display: CheckAlarm parses its caption back into
 * the alarm moment, so the order of the pieces and their units must stay readable to
 * TextToDateTime.
 */
#include "alarm/clock_display.h"

#include <string>
#include <string_view>

#include "datetime/date_time_text.h"
#include "datetime/local_clock.h"
#include "texts/system_texts.h"

namespace {

// The alarm-moment text: each box's text exactly as shown, followed by its unit.
struct MomentPiece {
  ComboBox MainWindowControls::*box;
  std::string_view unit;
};

const MomentPiece kMomentPieces[] = {
    {&MainWindowControls::组合框1, texts::年}, {&MainWindowControls::组合框2, texts::月},
    {&MainWindowControls::组合框3, texts::日}, {&MainWindowControls::组合框4, texts::时},
    {&MainWindowControls::组合框5, texts::分}, {&MainWindowControls::组合框6, texts::秒},
};

std::string AlarmMomentText(MainWindowControls& w) {
  std::string text;
  for (const MomentPiece& piece : kMomentPieces) {
    // Nothing is checked or padded: 7 and 5 in 组合框4 and 组合框5 give "7", texts::时, "5", texts::分.
    text += (w.*piece.box).Text();
    text += piece.unit;
  }
  return text;
}

}  // namespace

void ShowClock(MainWindowControls& w) {
  w.标签8.SetCaption(DateTimeToText(CurrentDateTime()));
  w.标签12.SetCaption(AlarmMomentText(w));
}
