#include <array>

#include "datetime/date_time_text.h"
#include "datetime/date_time_units.h"

namespace {

// How each field is read: at most so many digits, then at most one of these separators or the
// field's unit character. The second is followed by nothing but its unit or the end.
struct FieldReading {
  size_t maxDigits;
  std::string_view separators;
};
constexpr std::array<FieldReading, 6> FieldReadings = {{
    {4, "/-:."},   // year
    {2, "/-:."},   // month
    {2, "/-:. "},  // day
    {2, "/-:."},   // hour
    {2, "/-:."},   // minute
    {2, ""},       // second
}};
constexpr size_t SecondField = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to maxDigits digits at pos; 0 when there is none.
uint16_t ReadNumber(std::string_view text, size_t& pos, size_t maxDigits) {
  uint16_t number = 0;
  for (size_t read = 0; read < maxDigits && pos < text.size() && IsDigit(text[pos]); ++read) {
    number = static_cast<uint16_t>(number * 10 + (text[pos++] - '0'));
  }
  return number;
}

// Skips one separator of the field, or its unit character, when it comes next.
void SkipSeparator(std::string_view text, size_t& pos, size_t field) {
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with(DateTimeUnits[field])) {
    pos += DateTimeUnits[field].size();
  } else if (!rest.empty() && FieldReadings[field].separators.find(rest[0]) != rest.npos) {
    ++pos;
  }
}

}  // namespace

DateTime TextToDateTime(std::string_view text) {
  const std::string folded = FoldFullWidth(text);
  if (folded.empty()) return MinDateTime;
  std::array<uint16_t, 6> fields{};
  size_t pos = 0;
  for (size_t field = 0; field < fields.size(); ++field) {
    fields[field] = ReadNumber(folded, pos, FieldReadings[field].maxDigits);
    if (field != SecondField) SkipSeparator(folded, pos, field);
  }
  // Whatever follows the second's unit is ignored; anything else after the second is not.
  const std::string_view rest = std::string_view(folded).substr(pos);
  if (!rest.empty() && !rest.starts_with(DateTimeUnits[SecondField])) return MinDateTime;
  const auto [year, month, day, hour, minute, second] = fields;
  // Years below 100 name no moment of the value's range; EncodeDateTime checks all other fields.
  if (year < 100) return MinDateTime;
  return EncodeDateTime(year, month, day, hour, minute, second).value_or(MinDateTime);
}
