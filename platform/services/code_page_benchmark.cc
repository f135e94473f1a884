// Conversion speed for what the user interface converts on every key press
// and every entry shown: a keyword row and a whole Big5 entry.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/code_page.h"

namespace {

std::string big5Entry(size_t bytes) {
  std::string text;
  while (text.size() < bytes)
    text += "~Babandon\r\n~M[\xFA\x41\xFA\x42]\r\n\xA9\xF1\xB1\xF3\xA1\x41\xBF\xF0\xB1\xF3\r\n";
  return text;
}

void BM_Big5ToUtf16(benchmark::State& state) {
  const std::string text = big5Entry(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::toUtf16(950, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Big5ToUtf16)->Arg(16)->Arg(4096);

void BM_Utf16ToBig5(benchmark::State& state) {
  const std::u16string text = *platform::toUtf16(950, big5Entry(static_cast<size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(platform::fromUtf16(950, text));
}
BENCHMARK(BM_Utf16ToBig5)->Arg(16)->Arg(4096);

}  // namespace

BENCHMARK_MAIN();
