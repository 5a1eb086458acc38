/*
 * Reads the alarm grace from the environment and accepts it only when the whole value parses and
 * lies strictly between zero and kAlarmGrace.
 */
#include "app/test_alarm_grace.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "alarm/alarm_arming.h"

std::optional<ElapsedTime> TestAlarmGrace() {
  const char* setting = std::getenv("ZORVEK_TEST_ALARM_GRACE_MS");
  if (setting == nullptr) return std::nullopt;
  const std::string_view text(setting);
  ElapsedTime::rep milliseconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  const ElapsedTime grace(milliseconds);
  // The end check rejects trailing characters: "250ms" parses as 250 but stops at the "m". An
  // empty value fails with an error.
  if (error != std::errc() || end != text.data() + text.size() || grace <= ElapsedTime::zero() ||
      grace >= kAlarmGrace) {
    return std::nullopt;
  }
  return grace;
}
