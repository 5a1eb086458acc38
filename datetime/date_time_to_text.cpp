#include <array>

#include "datetime/date_time_text.h"
#include "datetime/date_time_units.h"
#include "datetime/integer_text.h"

namespace {

// The time part shows hour, minute and second up to the last one that is not 0.
size_t TimeFieldsShown(const DateTimeFields& fields) {
  if (fields.second != 0) return 3;
  if (fields.minute != 0) return 2;
  if (fields.hour != 0) return 1;
  return 0;
}

}  // namespace

std::string DateTimeToText(DateTime value) {
  const DateTimeFields fields = *DecodeDateTime(ClampDateTime(value));
  const std::array<int32_t, 6> numbers = {fields.year, fields.month,  fields.day,
                                          fields.hour, fields.minute, fields.second};
  const size_t shown = 3 + TimeFieldsShown(fields);
  std::string text;
  text.reserve(26);
  for (size_t i = 0; i < shown; ++i) {
    text += IntegerToText(numbers[i]);
    text += DateTimeUnits[i];
  }
  return text;
}
