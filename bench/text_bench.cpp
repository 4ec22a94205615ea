// Text from outside can be long: one word of N characters, laid out on one line and
// wrapped into a label's box (with the label's automatic size), and rich text whose
// brackets never close. Each grows linearly with N (the reported complexity).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"

namespace {

using Platform::TextLayout;
using Platform::TextStyle;

void LayoutOneLongWord(benchmark::State& state, bool wrap) {
  const std::string word(static_cast<std::size_t>(state.range(0)), 'W');
  TextStyle style;
  style.fontSize = 40;
  style.wrap = wrap;
  style.autoSize = true;
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(word, style, 400, 100));
  state.SetComplexityN(state.range(0));
}

void BM_LayoutOneLongWordOnOneLine(benchmark::State& state) { LayoutOneLongWord(state, false); }
BENCHMARK(BM_LayoutOneLongWordOnOneLine)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LayoutOneLongWordWrapped(benchmark::State& state) { LayoutOneLongWord(state, true); }
BENCHMARK(BM_LayoutOneLongWordWrapped)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RichTextUnclosedBrackets(benchmark::State& state) {
  const std::string text = std::string(static_cast<std::size_t>(state.range(0)), '<') + ">";
  for (auto _ : state) benchmark::DoNotOptimize(Platform::RichTextDocument::Parse(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextUnclosedBrackets)
    ->Arg(12500)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
