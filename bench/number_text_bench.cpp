// Per-frame header texts: cash, credits and gems (abbreviated number text) and a
// heat readout (scientific number text), once answered from the memo and once
// written fresh (memo emptied before every text).
#include <benchmark/benchmark.h>

#include "core/text/NumberCache.h"
#include "core/text/ScientificNotationNumberCache.h"
#include "core/text/TextController.h"

namespace {

using Core::NumberCache;
using Core::ScientificNotationNumberCache;
using Core::TextController;

constexpr double kCash = 1234567.89;
constexpr double kCredits = 98765.4321;
constexpr double kGems = 250;
constexpr double kHeat = 734.1875;

void HeaderTexts(benchmark::State& state, bool fresh) {
  std::string label;
  label.reserve(64);
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      NumberCache::ResetStatics();
      ScientificNotationNumberCache::ResetStatics();
      state.ResumeTiming();
    }
    label = NumberCache::GetTwoDecimalNumberFormatStringBuilder(kCash, 2);
    label = NumberCache::GetTwoDecimalNumberFormatStringBuilder(kCredits, 2);
    label = NumberCache::GetTwoDecimalNumberFormatStringBuilder(kGems, 2);
    label = ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(kHeat);
    benchmark::DoNotOptimize(label.data());
  }
  state.counters["per_text"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 4,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HeaderTextsMemoised(benchmark::State& state) { HeaderTexts(state, false); }
void BM_HeaderTextsFresh(benchmark::State& state) { HeaderTexts(state, true); }

// One text of each kind, fresh, without pausing the timer: a new value every call.
void BM_NumberTextFreshBelow1000(benchmark::State& state) {
  double x = 0.001;
  for (auto _ : state) {
    x += 0.001;
    if (x >= 999) x = 0.001;
    benchmark::DoNotOptimize(NumberCache::GetTwoDecimalNumberFormatStringBuilder(x, 2).data());
  }
}

void BM_NumberTextFreshAbove1000(benchmark::State& state) {
  double x = 1e5;
  for (auto _ : state) {
    x *= 1.0002;  // a new five-digit key every call
    if (x > 1e60) x = 1e5;
    benchmark::DoNotOptimize(NumberCache::GetTwoDecimalNumberFormatStringBuilder(x, 2).data());
  }
}

void BM_GetTime(benchmark::State& state) {
  double seconds = 90061.25;
  for (auto _ : state) {
    seconds += 0.016;
    benchmark::DoNotOptimize(TextController::GetTime(seconds).data());
  }
}

BENCHMARK(BM_HeaderTextsMemoised);
BENCHMARK(BM_HeaderTextsFresh);
BENCHMARK(BM_NumberTextFreshBelow1000);
BENCHMARK(BM_NumberTextFreshAbove1000);
BENCHMARK(BM_GetTime);

}  // namespace
