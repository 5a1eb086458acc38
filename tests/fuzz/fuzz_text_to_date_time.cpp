// libFuzzer target: any byte string reads as MinDateTime or as a moment whose text reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datetime/date_time_text.h"
#include "tests/datetime/reading_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!IsSoundReading(TextToDateTime(text))) std::abort();
  return 0;
}
