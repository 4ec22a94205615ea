/*
 * Hands out parts of the live save record, which must exist; a missing part is created on first
 * request and stored in the record, so later calls share it.
 */
#include "core/save/SaveGameController.h"

namespace Core {

std::shared_ptr<Core::TutorialModel> SaveGameController::GetTutorialModel() {
  if (!savedGame->TutorialModel) {
    savedGame->TutorialModel = std::make_shared<Core::TutorialModel>();
  }
  return savedGame->TutorialModel;
}

std::shared_ptr<StatsModel> SaveGameController::GetStatsModel() {
  return GetStatsModel(GetCurrentTierSelected());
}

std::shared_ptr<StatsModel> SaveGameController::GetStatsModel(double tier) {
  auto& entry = savedGame->TierStats_Fixed[tier];
  if (!entry) entry = std::make_shared<StatsModel>();
  return entry;
}

}  // namespace Core
