/*
 * Hands out models held in the live save record, creating a missing one on first request and
 * storing it there, so later calls return the same object. A live record must exist before any of
 * these calls.
 */
#include "core/save/SaveGameController.h"

namespace Assets::QuorvaneStudioBoilerPlate::Controllers {

using ::Assets::Scripts::Models::StatsModel;

std::shared_ptr<Scripts::Tutorial::TutorialModel> SaveGameController::GetTutorialModel() {
  if (!savedGame->TutorialModel) {
    savedGame->TutorialModel = std::make_shared<Scripts::Tutorial::TutorialModel>();
  }
  return savedGame->TutorialModel;
}

std::shared_ptr<StatsModel> SaveGameController::GetStatsModel() {
  return GetStatsModel(GetCurrentTierSelected());
}

std::shared_ptr<StatsModel> SaveGameController::GetStatsModel(double tier) {
  // A reference, not a copy: the assignment below has to land in the record itself.
  auto& entry = savedGame->TierStats_Fixed[tier];
  if (!entry) entry = std::make_shared<StatsModel>();
  return entry;
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Controllers
