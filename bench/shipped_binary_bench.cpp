// The shipped binary, headless, each run a fresh process (see support/GameProcess.h).
//
// Start-up to the main scene:
// from starting the process until the main scene has run its first frame (the
// start scene, the save read or a new record made, the background load of the main
// scene). Each process has a home, a cache and a data folder of its own:
// - "first start": no save yet; the cache holds what an earlier start made;
// - "existing save": a save to read (its key derived with the shipped iteration
//   count); the cache as above;
// - "first start, empty cache": no save and nothing cached, as on a new machine.
// The time is measured to the moment the game reports the scene (see GameProcess.h);
// the rest of the run (quitting, the save on the way out) is not timed.
//
// A round, headless, from the scenario's start-round to the end of its
// run-until-meltdown, from three saves: a first start (no save), a save that exists
// with no round played, and the careful bot's save after six hours (late game).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Folder.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct GameFolders {
  explicit GameFolders(const char* name) : folder(name) {
    fs::create_directories(folder.path() / "home");
  }
  std::vector<std::string> Environment() const {
    return {"HOME=" + (folder.path() / "home").string(),
            "XDG_CACHE_HOME=" + (folder.path() / "cache").string(),
            "XDG_DATA_HOME=" + (folder.path() / "xdg-data").string(), "LC_ALL=C.UTF-8", "TZ=UTC"};
  }
  fs::path Data() const { return folder.path() / "data"; }
  fs::path Cache() const { return folder.path() / "cache"; }
  fs::path File(const char* name) const { return folder.path() / name; }
  Bench::GameRun Run(const fs::path& scenario) const {
    return Bench::RunGame(Bench::GameBinary(),
                          {"--headless", "--seed", "1", "--data-dir", Data().string(), "--scenario",
                           scenario.string()},
                          Environment());
  }

  Bench::Folder folder;
};

enum Case { kFirstStart, kExistingSave, kFirstStartEmptyCache };

void BM_StartUpToMainSceneFreshProcess(benchmark::State& state) {
  const auto which = static_cast<Case>(state.range(0));
  const GameFolders folders("ovrelux-startup");
  const fs::path toMainScene = folders.File("to-main-scene.txt");
  const fs::path makeSave = folders.File("make-save.txt");
  // Three frames: the start scene, the load, the main scene's first frame.
  Bench::WriteScenario(toMainScene, "frames 3\ndump-save /dev/stdout\n");
  Bench::WriteScenario(makeSave, "frames 3\nsave\n");

  // What an earlier start left: the cache, and for "existing save" the save.
  if (const auto made = folders.Run(makeSave); !made.error.empty()) {
    state.SkipWithError(made.error.c_str());
    return;
  }
  for (auto _ : state) {
    if (which != kExistingSave) fs::remove_all(folders.Data());
    if (which == kFirstStartEmptyCache) fs::remove_all(folders.Cache());
    const Bench::GameRun started = folders.Run(toMainScene);
    if (!started.error.empty() || started.dumps.empty()) {
      state.SkipWithError(started.error.empty() ? "no report from the game"
                                                : started.error.c_str());
      return;
    }
    state.SetIterationTime(started.dumps.front().firstByte);
  }
  static const char* const kLabels[] = {"first start", "existing save", "first start, empty cache"};
  state.SetLabel(kLabels[which]);
}
BENCHMARK(BM_StartUpToMainSceneFreshProcess)
    ->Arg(kFirstStart)
    ->Arg(kExistingSave)
    ->Arg(kFirstStartEmptyCache)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double PlayTime(const std::string& dump) {
  const auto record = nlohmann::json::parse(dump, nullptr, false);
  if (!record.is_object() || !record.contains("TotalTimePlayed")) return 0;
  return record["TotalTimePlayed"].get<double>();
}

// The save a headless round starts from.
enum RoundCase { kRoundFirstStart, kRoundExistingSave, kRoundLateGame };

// The careful bot's save after six hours of play (37 workers), made once a run by the
// shipped binary itself.
fs::path LateGameData() {
  static const GameFolders made("ovrelux-late-game");
  static const bool played = [] {
    const Bench::GameRun run =
        Bench::RunGame(Bench::GameBinary(),
                       {"--headless", "--seed", "1", "--data-dir", made.Data().string(), "--bot",
                        "careful", "--hours", "6"},
                       made.Environment());
    return run.error.empty();
  }();
  return played ? made.Data() : fs::path();
}

// One round, headless, in a fresh process: from the scenario's start-round to the end
// of its run-until-meltdown. "realtime_factor" is seconds of play (the save's play
// time grows by the frames' time) per second of wall time; the goal is 10,000.
void BM_HeadlessRoundFreshProcess(benchmark::State& state) {
  const auto which = static_cast<RoundCase>(state.range(0));
  const GameFolders folders("ovrelux-round");
  const fs::path round = folders.File("round.txt");
  const fs::path makeSave = folders.File("make-save.txt");
  Bench::WriteScenario(round,
                       "frames 3\n"
                       "dump-save /dev/stdout\n"
                       "start-round\n"
                       "run-until-meltdown 3600\n"
                       "dump-save /dev/stdout\n");
  Bench::WriteScenario(makeSave, "frames 3\nsave\n");
  const fs::path saved = folders.File("saved");
  if (which == kRoundExistingSave) {
    if (const auto made = folders.Run(makeSave); !made.error.empty()) {
      state.SkipWithError(made.error.c_str());
      return;
    }
    fs::rename(folders.Data(), saved);
  } else if (which == kRoundLateGame) {
    if (LateGameData().empty()) {
      state.SkipWithError("the careful bot could not make the late-game save");
      return;
    }
    fs::copy(LateGameData(), saved, fs::copy_options::recursive);
  }
  double played = 0;
  double wall = 0;
  for (auto _ : state) {
    fs::remove_all(folders.Data());
    if (which != kRoundFirstStart) fs::copy(saved, folders.Data(), fs::copy_options::recursive);
    const Bench::GameRun run = folders.Run(round);
    if (!run.error.empty() || run.dumps.size() != 2) {
      state.SkipWithError(run.error.empty() ? "no report from the game" : run.error.c_str());
      return;
    }
    // From the first report's end to the second's start: the round and one report.
    const double seconds = run.dumps[1].firstByte - run.dumps[0].lastByte;
    state.SetIterationTime(seconds);
    wall += seconds;
    played += PlayTime(run.dumps[1].text) - PlayTime(run.dumps[0].text);
  }
  state.counters["round_seconds"] = played / static_cast<double>(state.iterations());
  state.counters["realtime_factor"] = wall > 0 ? played / wall : 0;
  static const char* const kLabels[] = {"first start", "existing save", "late game"};
  state.SetLabel(kLabels[which]);
}
BENCHMARK(BM_HeadlessRoundFreshProcess)
    ->Arg(kRoundFirstStart)
    ->Arg(kRoundExistingSave)
    ->Arg(kRoundLateGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
