#pragma once
// Shows date-time fields as a moment in test failure messages.
#include <cstdio>
#include <ostream>

#include "datetime/date_time.h"

inline void PrintTo(const DateTimeFields& f, std::ostream* os) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  *os << text;
}
