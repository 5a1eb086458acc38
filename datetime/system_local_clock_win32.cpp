// The system's local clock on Windows: Windows' own clock in UTC, turned into local calendar
// fields by Windows' time zone, or, where TZ is set in the form the C runtime reads, by the zone
// it names ("CST-8", "EST5EDT": three letters, the hours west of UTC, a daylight-saving name if
// any). A TZ in any other form, such as a zone's name, which the C runtime would misread,
// leaves the clock to Windows' zone.
#include <stdlib.h>
#include <time.h>
#include <windows.h>

#include <chrono>
#include <regex>

#include "datetime/local_clock.h"

namespace {

// FILETIME counts 100-nanosecond ticks from 1601-01-01 00:00:00 UTC.
constexpr int64_t kFileTimeTicksPerSecond = 10'000'000;
constexpr int64_t kFileTimeSecondsBefore1970 = 11'644'473'600;

int64_t SecondsSince1970(const FILETIME& time) {
  const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
  return static_cast<int64_t>(ticks.QuadPart / kFileTimeTicksPerSecond) - kFileTimeSecondsBefore1970;
}

// The calendar fields of a count of seconds from 1970-01-01 00:00:00, in any year.
DateTimeFields FieldsAt(int64_t secondsSince1970) {
  using namespace std::chrono;
  const sys_seconds moment{seconds{secondsSince1970}};
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss time{moment - day};
  return {static_cast<int32_t>(date.year()),
          static_cast<int32_t>(static_cast<unsigned>(date.month())),
          static_cast<int32_t>(static_cast<unsigned>(date.day())),
          static_cast<int32_t>(time.hours().count()),
          static_cast<int32_t>(time.minutes().count()),
          static_cast<int32_t>(time.seconds().count())};
}

bool TzIsReadable() {
  static const std::regex readable("^[A-Za-z]{3}[+-]?[0-9]");
  const char* tz = getenv("TZ");
  return tz != nullptr && std::regex_search(tz, readable);
}

// Seconds to add to UTC for the zone TZ names. The C runtime knows whether a moment falls in
// that zone's daylight-saving time for the years 1970 to 3000; outside them it is standard time.
int64_t TzOffsetAt(int64_t secondsSince1970) {
  _tzset();
  const __time64_t moment = secondsSince1970;
  tm local{};
  const bool daylightTime = _daylight != 0 && _localtime64_s(&local, &moment) == 0 && local.tm_isdst > 0;
  return -static_cast<int64_t>(_timezone) - (daylightTime ? _dstbias : 0);
}

// Seconds to add to UTC for Windows' time zone, with its daylight-saving rules for the years
// that a SYSTEMTIME holds (1601 to 30827), and its standard bias outside them.
int64_t SystemZoneOffsetAt(int64_t secondsSince1970) {
  const int64_t ticks = (secondsSince1970 + kFileTimeSecondsBefore1970) * kFileTimeTicksPerSecond;
  const ULARGE_INTEGER utcTicks{.QuadPart = static_cast<ULONGLONG>(ticks)};
  const FILETIME utcTime{utcTicks.LowPart, utcTicks.HighPart};
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  FILETIME localTime{};
  if (ticks >= 0 && FileTimeToSystemTime(&utcTime, &utc) &&
      SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) &&
      SystemTimeToFileTime(&local, &localTime)) {
    return SecondsSince1970(localTime) - secondsSince1970;
  }
  TIME_ZONE_INFORMATION zone{};
  GetTimeZoneInformation(&zone);
  return -60 * static_cast<int64_t>(zone.Bias + zone.StandardBias);
}

}  // namespace

DateTimeFields SystemLocalClock() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return LocalFieldsAt(SecondsSince1970(now));
}

DateTimeFields LocalFieldsAt(int64_t secondsSince1970) {
  const int64_t offset =
      TzIsReadable() ? TzOffsetAt(secondsSince1970) : SystemZoneOffsetAt(secondsSince1970);
  return FieldsAt(secondsSince1970 + offset);
}
