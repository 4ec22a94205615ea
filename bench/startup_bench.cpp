// Start-up to the main scene, headless: the start scene (frame cap, save store set
// up, the save read or a new record made), the background load of the main scene and
// its first frame, at a 540×960 offscreen window. "existing save" reads a save file,
// which includes deriving its key (once per process in play).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/MainGameScene.h"
#include "core/loading/StartUpScenes.h"
#include "core/save/SaveGameController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/DataFolder.h"

namespace {

using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;
using Assets::QuorvaneStudioBoilerPlate::LoadingScene::StartUpScenes;

constexpr double kFrame = 1.0 / 60.0;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ovrelux-startup-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void PrepareProcessState(const std::filesystem::path& folder) {
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  Platform::Settings::LoadFromText(R"({"savePassword": ")" + std::string(66, 's') + R"("})");
  Platform::DataFolder::Set(folder);
  Platform::Input::SetWindowSize(540, 960);
  StartUpScenes::Register();
  App::MainGameScene::Register();
}

// Frames from the start scene until the main scene has run its first frame.
int StartUp() {
  Platform::SceneManager::LoadScene(StartUpScenes::startScene);
  int frames = 0;
  while (Platform::SceneManager::GetActiveScene().name() != "MainGameScene" && frames < 100) {
    Platform::Engine::RunFrame(kFrame);
    ++frames;
  }
  Platform::Engine::RunFrame(kFrame);
  return frames + 1;
}

void BM_StartUpToMainScene(benchmark::State& state) {
  const bool existing = state.range(0) == 1;
  BenchFolder folder;
  if (existing) {
    PrepareProcessState(folder.path());
    StartUp();
    SaveGameController::SaveGame();
  }
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!existing) std::filesystem::remove_all(folder.path() / SaveGameController::saveFilePath);
    PrepareProcessState(folder.path());
    state.ResumeTiming();
    frames = StartUp();
  }
  state.counters["frames"] = frames;
  state.SetLabel(existing ? "existing save" : "first start");
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
}
BENCHMARK(BM_StartUpToMainScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
