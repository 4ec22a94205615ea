// A board panel of the running main scene, at the default window of 540x960, filled
// with 21 entries from its board's cache: the rows returned to the pool and spawned
// again, filled (rank, name and score texts, colours), then the UI's layout pass and the
// text of every label of the panel, as the frame that shows it makes them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/MainGameScene.h"
#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/ui/LeaderBoardSelectPrefab.h"
#include "backend/ui/LeaderboardPrefab.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "core/ui/PopUpRoot.h"
#include "platform/DateTime.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "support/Wiring.h"

namespace {

using Core::SaveGameController;

void BM_LeaderboardFillOf21Rows(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ovrelux-boards-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  Platform::Settings::LoadFromText(R"({"savePassword": ")" + std::string(66, 's') + R"("})");
  Platform::DataFolder::Set(folder);
  Platform::Input::SetWindowSize(540, 960);
  SaveGameController::Setup();
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  Bench::WireMainScene();
  App::MainGameScene::Register();
  Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
  Platform::Engine::RunFrame(1.0 / 60.0);

  Backend::Leaderboards::LeaderBoardLocalDataModel& board =
      Backend::Leaderboards::LeaderBoardController::Instance->mostMoney;
  for (int i = 0; i < 21; ++i) {
    board.leaderBoard.push_back({i + 1, "Player number " + std::to_string(i * 7919 % 1000),
                                 "ID" + std::to_string(i), 9.87e12 / (i + 1), double(i + 1)});
  }
  Platform::GameObject* object = Core::SpawnPopUp(Backend::LeaderboardTemplate());
  auto* panel = object ? object->GetComponent<Backend::LeaderboardPrefab>() : nullptr;
  if (panel == nullptr) {
    state.SkipWithError("the board panel did not open");
    return;
  }
  for (auto _ : state) {
    board.LastTimeUpdated = Platform::DateTime::UtcNow();  // served from the cache
    panel->Setup(board);
    Platform::UIEventSystem::LayoutAll();
    for (Platform::Label* label : object->GetComponentsInChildren<Platform::Label>()) {
      const Platform::RectTransform* rt = label->rectTransform();
      benchmark::DoNotOptimize(&label->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  if (panel->spawnedRanks.size() != 21) state.SkipWithError("the panel did not show 21 rows");
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_LeaderboardFillOf21Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
