#pragma once
// What every reading of a text must be, whatever the text: MinDateTime when it names no moment,
// otherwise a whole-second moment whose display text reads back to it. Moments after midnight
// on the first and on the last day of the range lie just outside it, unclamped; their display
// text is that of the clamped value.
#include <cmath>

#include "datetime/date_time.h"
#include "datetime/date_time_text.h"

inline bool IsSoundReading(DateTime value) {
  if (value == MinDateTime) return true;
  const DateTime clamped = ClampDateTime(value);
  if (std::isnan(value) || std::fabs(value - clamped) >= 1.0) return false;
  return TextToDateTime(DateTimeToText(value)) == clamped;
}
