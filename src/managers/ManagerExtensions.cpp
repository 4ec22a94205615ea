/*
 * Answers questions about one card by forwarding to whatever controller
 * ManagerController::Instance holds at the time of the call, so no result is kept here between
 * calls. The three ability multipliers share AbilityValue, which scales the content's value per
 * star by the card's stars.
 */
#include "managers/ManagerExtensions.h"

#include "managers/ManagerController.h"

namespace Managers {

namespace {

// Linear in stars: at 0.5 per star a 3-star card gives 1.5, and a kind without content gives 0 at
// any star level.
float AbilityValue(Core::AbilityType ability, const Core::ManagerModel& card) {
  return ManagerExtensions::GetAbilityLevelPerStar(ability) * static_cast<float>(card.StarLevel);
}

}  // namespace

float ManagerExtensions::GetAbilityLevelPerStar(Core::AbilityType ability) {
  return ManagerController::Instance ? ManagerController::Instance->GetAbilityLevelPerStar(ability)
                                     : 0.0f;
}

const std::string* ManagerExtensions::ManagerImage(const ManagerModel& managerModel) {
  return ManagerController::Instance ? ManagerController::Instance->GetManagerImage(
                                           managerModel.isMale, managerModel.ImageId)
                                     : nullptr;
}

float ManagerExtensions::AbilityOneMultiplier(const ManagerModel& managerModel) {
  return AbilityValue(managerModel.AbilityOne, managerModel);
}

float ManagerExtensions::AbilityTwoMultiplier(const ManagerModel& managerModel) {
  return AbilityValue(managerModel.AbilityTwo, managerModel);
}

float ManagerExtensions::AbilityThreeMultiplier(const ManagerModel& managerModel) {
  return AbilityValue(managerModel.AbilityThree, managerModel);
}

// Abilities and Id play no part, and a card equals itself, so a caller that needs different cards
// must check that separately.
bool ManagerExtensions::AreManagersEqual(const ManagerModel& manager,
                                         const ManagerModel& otherManager) {
  return manager.StarLevel == otherManager.StarLevel && manager.Rarity == otherManager.Rarity;
}

}  // namespace Managers
