// Research on the scene a player runs: the main scene with eight research slots, seven
// of them running. The countdown is the research controller's step of one frame; the
// page's pass is what the open research page does each frame: every running row
// writes its time left, progress and rush price, then the layout and the text of every
// label on the page.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/MainGameScene.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "platform/DateTime.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "progression/menu/UIController.h"
#include "progression/research/ActiveResearchLineItemPrefab.h"
#include "progression/research/ResearchController.h"
#include "support/Wiring.h"

namespace {

using Core::ResearchType;
using Core::SaveGameController;
using Progression::ResearchController;

constexpr double kFrame = 1.0 / 60.0;

// The main scene over a save with eight slots: seven long research running, one free.
void LoadSceneWithEightSlots() {
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  Platform::Settings::LoadFromText("{}");
  Platform::Input::SetWindowSize(540, 960);
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  SaveGameController::savedGame->LastTimePlayed = Platform::DateTime::UtcNow();
  auto& slots = SaveGameController::GetResearch()->ResearchLineItemProgress;
  for (int i = 0; i < 8; ++i) {
    if (i > 0) slots.push_back(std::make_shared<Core::ResearchLineItemProgressPrefab>());
    if (i == 7) break;
    slots[i]->ResearchType = static_cast<ResearchType>(i + 1);
    slots[i]->TotalResearchTime = 900000.0f;
    slots[i]->TimeRemaining = 600000.0f - 1000.0f * static_cast<float>(i);
  }
  Bench::WireMainScene();
  App::MainGameScene::Register();
  Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
  Platform::Engine::RunFrame(kFrame);
}

void BM_ResearchCountdownEightSlots(benchmark::State& state) {
  LoadSceneWithEightSlots();
  ResearchController* research = ResearchController::Instance;
  for (auto _ : state) research->Update();
  Platform::StaticRegistry::ResetAll();
  Platform::Engine::Reset();
}
BENCHMARK(BM_ResearchCountdownEightSlots);

void BM_ResearchPageLayoutAndText(benchmark::State& state) {
  LoadSceneWithEightSlots();
  Progression::UIController::Instance->OpenMainResearchUI();
  Platform::Engine::RunFrame(kFrame);
  Platform::GameObject* page = Platform::UI::Find("MainMenu/Pages/Research");
  const auto rows = page->GetComponentsInChildren<Progression::ActiveResearchLineItemPrefab>();
  const auto labels = page->GetComponentsInChildren<Platform::Label>();
  ResearchController* research = ResearchController::Instance;
  for (auto _ : state) {
    research->AdvanceAll(static_cast<float>(kFrame) * 60.0f);  // a second: new texts
    for (auto* row : rows) row->Update();
    Platform::UIEventSystem::LayoutAll();
    for (Platform::Label* label : labels) {
      Platform::RectTransform* rt = label->rectTransform();
      benchmark::DoNotOptimize(&label->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["labels"] = static_cast<double>(labels.size());
  Platform::StaticRegistry::ResetAll();
  Platform::Engine::Reset();
}
BENCHMARK(BM_ResearchPageLayoutAndText)->Unit(benchmark::kMicrosecond);

}  // namespace
