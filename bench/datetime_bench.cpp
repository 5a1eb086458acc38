// Time per call of the two text forms on the texts an alarm clock meets every second.
#include <benchmark/benchmark.h>

#include <string>

#include "datetime/date_time_text.h"
#include "texts/system_texts.h"

namespace {

// "2011年12月21日8时30分0秒", as the six alarm boxes and their units make it.
const std::string AlarmText = std::string("2011") + std::string(texts::年) + "12" +
                              std::string(texts::月) + "21" + std::string(texts::日) + "8" +
                              std::string(texts::时) + "30" + std::string(texts::分) + "0" +
                              std::string(texts::秒);

void TextToDateTimeOfAnAlarmText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TextToDateTime(AlarmText));
}
BENCHMARK(TextToDateTimeOfAnAlarmText);

void DateTimeToTextOfAFullMoment(benchmark::State& state) {
  const DateTime moment = EncodeDateTime(2011, 12, 21, 23, 59, 59).value();
  for (auto _ : state) benchmark::DoNotOptimize(DateTimeToText(moment));
}
BENCHMARK(DateTimeToTextOfAFullMoment);

}  // namespace

BENCHMARK_MAIN();
