// The player bot playing the whole game headless at 60 frames a second, from a fresh
// save: "sim_hours_per_s" is hours of play per second of wall time, and "24h_in_s" the
// wall time 24 hours of play would take at that pace.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/Bootstrap.h"
#include "app/Options.h"
#include "app/bot/BotRun.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/StaticRegistry.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrelux-bot-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void StartGame(const std::filesystem::path& folder) {
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Platform::Input::SetWindowSize(540, 960);
  Platform::Random::InitState(22);
  App::Options options;
  options.headless = true;
  options.dataDir = folder.string();
  App::SetCurrentOptions(options);
  App::RegisterGame();
  Platform::Settings::Set("saveKdfIterations", 1000);
}

// Arg: 0 the careful bot, 1 the lazy one; each iteration plays the whole 24 hours, since
// later hours, with more workers on the map, cost more than the first.
void BM_BotPlaysHours(benchmark::State& state) {
  const auto strategy =
      state.range(0) == 0 ? App::Bot::Strategy::Careful : App::Bot::Strategy::Lazy;
  constexpr double kHours = 24;
  BenchFolder folder;
  double hours = 0;
  std::size_t rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartGame(folder.path() / "data");
    state.ResumeTiming();
    rounds += App::Bot::PlayHours(strategy, kHours, 1.0 / 60.0, false).rounds().size();
    hours += kHours;
  }
  state.counters["sim_hours_per_s"] = benchmark::Counter(hours, benchmark::Counter::kIsRate);
  state.counters["24h_in_s"] =
      benchmark::Counter(hours / 24, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rounds"] = static_cast<double>(rounds) / static_cast<double>(state.iterations());
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_BotPlaysHours)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
