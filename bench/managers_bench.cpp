// The manager cards' effect rebuild over 8 equipped Legendary cards (24 abilities): the
// step that starts it (bases and the first card) and the seven end-of-frame steps
// that add the others, without the rest of the engine frame.
//
// The managers page of the running main scene with 100 owned cards and 3 equipped, at
// the default window of 540x960: the UI's layout pass (every root, as a drawn frame
// makes it) and the text of every label of the page.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/MainGameScene.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "platform/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "progression/menu/UIController.h"
#include "support/Wiring.h"

namespace {

using Core::AbilityType;
using Core::SaveGameController;

// Times the rebuild by driving the controller by hand: UpdateManagerGameWideEffects starts it,
// then ResumeEndOfFrame is called directly in place of whole engine frames. The statics are reset
// before and after, so the run neither starts from state an earlier benchmark left nor leaves its
// own.
void BM_ManagerEffectsRebuildOf8Cards(benchmark::State& state) {
  Platform::StaticRegistry::ResetAll();
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  auto& cards = *SaveGameController::savedGame->Manager;
  cards.CurrentCardSlots = 8;
  for (int i = 0; i < 8; ++i) {
    auto card = std::make_shared<Core::ManagerModel>();
    card->Id = i + 1;
    card->StarLevel = 1 + i % 5;
    card->Rarity = Core::ManagerRarity::Legendary;
    // Each card takes three consecutive ability numbers, wrapping after 18: card 0 gets 1, 2, 3,
    // card 5 gets 16, 17, 18, and card 6 starts again at 1, 2, 3. The eight cards so cover all 18
    // numbers, with 1 to 6 present twice.
    card->AbilityOne = static_cast<AbilityType>(1 + (3 * i) % 18);
    card->AbilityTwo = static_cast<AbilityType>(1 + (3 * i + 1) % 18);
    card->AbilityThree = static_cast<AbilityType>(1 + (3 * i + 2) % 18);
    cards.AssignedCards.push_back(card);
  }
  auto* controller = Platform::GameObject::Create("ManagerController")
                         ->AddComponent<Managers::ManagerController>();
  // Must be set before the first frame, because Start runs there and already rebuilds the effects.
  controller->managerBaseDataSO = Managers::ManagerBaseDataSO::Load();
  Platform::Engine::RunFrame(1.0 / 60.0);  // Start: the first rebuild
  for (auto _ : state) {
    controller->UpdateManagerGameWideEffects();
    // Eight resumes, one more than the seven cards left after the first, so that a rebuild has
    // ended before the next iteration starts another.
    for (int step = 0; step < 8; ++step) Platform::Routines::ResumeEndOfFrame();
    benchmark::DoNotOptimize(Managers::GameWideManagerEffects::ArmorPercent);
  }
  // A routine still waiting here would mean the timed steps covered only part of a rebuild.
  if (Platform::Routines::Count() != 0) state.SkipWithError("the rebuild did not finish");
  Platform::StaticRegistry::ResetAll();
}

BENCHMARK(BM_ManagerEffectsRebuildOf8Cards);

// Builds a card from its id alone, so every run gets the same mix. Rarity cycles with id % 3 and
// decides how many abilities are filled in: one for Common, three for Legendary, two otherwise.
// The ability offsets 0, 5 and 11 differ modulo 18, so no card holds the same ability twice: id 7
// would draw 8, 13 and, if Legendary, 1.
Managers::ManagerController::Card MakeCard(int id) {
  auto card = std::make_shared<Core::ManagerModel>();
  card->Id = id;
  card->ManagerName = id % 2 ? "Christopher" : "Anastasia";
  card->isMale = id % 2 == 1;
  card->ImageId = 1 + id % 8;
  card->StarLevel = 1 + id % 5;
  card->Rarity = static_cast<Core::ManagerRarity>(id % 3);
  card->AbilityOne = static_cast<AbilityType>(1 + id % 18);
  if (card->Rarity != Core::ManagerRarity::Common) {
    card->AbilityTwo = static_cast<AbilityType>(1 + (id + 5) % 18);
  }
  if (card->Rarity == Core::ManagerRarity::Legendary) {
    card->AbilityThree = static_cast<AbilityType>(1 + (id + 11) % 18);
  }
  return card;
}

void BM_ManagerPageLayoutAndTextOf100Cards(benchmark::State& state) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ovrelux-managers-XXXXXX").string();
  // mkdtemp writes the final name into the buffer it is given, hence the modifiable string.
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  Platform::Settings::LoadFromText(R"({"savePassword": ")" + std::string(66, 's') + R"("})");
  Platform::DataFolder::Set(folder);
  Platform::Input::SetWindowSize(540, 960);
  SaveGameController::Setup();
  // Assigned after Setup, so the scene loads over this save whatever Setup left in place.
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  auto& cards = *SaveGameController::savedGame->Manager;
  cards.CurrentCardSlots = 4;
  // Ids 1 to 3 are equipped, and 4 to 103 make exactly the 100 owned cards checked for below.
  for (int id = 1; id <= 103; ++id) {
    (id <= 3 ? cards.AssignedCards : cards.UnassignedCards).push_back(MakeCard(id));
  }
  cards.CurrentManagerIdCounter = 104;
  Bench::WireMainScene();
  App::MainGameScene::Register();
  Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
  Platform::Engine::RunFrame(1.0 / 60.0);
  Progression::UIController::Instance->OpenMainManagerUI();
  // 110 frames leave ten to spare for the 100 owned cards.
  Platform::Engine::RunFrames(110, 1.0 / 60.0);  // one card widget a frame
  Platform::GameObject* owned = Platform::UI::Find("MainMenu/Pages/Managers/List/Content/Owned");
  if (owned == nullptr || owned->childCount() != 100) {
    state.SkipWithError("the managers page did not show the 100 owned cards");
    return;
  }
  // Collected once, outside the timing. The pointers stay usable because the loop runs no engine
  // frame that could add or remove widgets.
  const std::vector<Platform::Label*> labels =
      Platform::UI::Find("MainMenu/Pages/Managers")->GetComponentsInChildren<Platform::Label>();
  for (auto _ : state) {
    // Layout comes first, since the label texts below are laid out for the rectangles it produces.
    Platform::UIEventSystem::LayoutAll();
    for (Platform::Label* label : labels) {
      const Platform::RectTransform* rt = label->rectTransform();
      benchmark::DoNotOptimize(&label->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  state.counters["labels"] = static_cast<double>(labels.size());
  // The folder is deleted last, after the engine and the statics that were pointed at it are
  // reset.
  Platform::Engine::Reset();
  Platform::StaticRegistry::ResetAll();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ManagerPageLayoutAndTextOf100Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
