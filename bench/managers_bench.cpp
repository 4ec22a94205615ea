// The manager cards' effect rebuild over 8 equipped Legendary cards (24 abilities): the
// step that starts it (bases and the first card) and the seven end-of-frame steps
// that add the others, without the rest of the engine frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/StaticRegistry.h"

namespace {

namespace Managers = Assets::QuorvaneStudioBoilerPlate::Managers;
using Assets::QuorvaneStudioBoilerPlate::Controllers::SaveGameController;
using Managers::Enums::AbilityType;

void BM_ManagerEffectsRebuildOf8Cards(benchmark::State& state) {
  Platform::StaticRegistry::ResetAll();
  SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
  auto& cards = *SaveGameController::savedGame->Manager;
  cards.CurrentCardSlots = 8;
  for (int i = 0; i < 8; ++i) {
    auto card = std::make_shared<Managers::Scripts::Models::ManagerModel>();
    card->Id = i + 1;
    card->StarLevel = 1 + i % 5;
    card->Rarity = Managers::Enums::ManagerRarity::Legendary;
    card->AbilityOne = static_cast<AbilityType>(1 + (3 * i) % 18);
    card->AbilityTwo = static_cast<AbilityType>(1 + (3 * i + 1) % 18);
    card->AbilityThree = static_cast<AbilityType>(1 + (3 * i + 2) % 18);
    cards.AssignedCards.push_back(card);
  }
  auto* controller = Platform::GameObject::Create("ManagerController")
                         ->AddComponent<Managers::ManagerController>();
  controller->managerBaseDataSO = Managers::DataAssets::ManagerBaseDataSO::Load();
  Platform::Engine::RunFrame(1.0 / 60.0);  // Start: the first rebuild
  for (auto _ : state) {
    controller->UpdateManagerGameWideEffects();
    for (int step = 0; step < 8; ++step) Platform::Routines::ResumeEndOfFrame();
    benchmark::DoNotOptimize(Managers::GameWideManagerEffects::ArmorPercent);
  }
  if (Platform::Routines::Count() != 0) state.SkipWithError("the rebuild did not finish");
  Platform::StaticRegistry::ResetAll();
}

BENCHMARK(BM_ManagerEffectsRebuildOf8Cards);

}  // namespace
