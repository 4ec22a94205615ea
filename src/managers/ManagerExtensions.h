#pragma once

#include <string>

#include "core/enums/AbilityType.h"
#include "core/models/ManagerCardsModel.h"

namespace Managers {

// Per-card lookups through the scene's card controller and its content. Without a
// controller a value per star is 0 and there is no portrait.
class ManagerExtensions {
 public:
  using ManagerModel = Core::ManagerModel;

  // The kind's value per star, or 0 when the content has none.
  static float GetAbilityLevelPerStar(Core::AbilityType ability);
  // The sprite name of the card's portrait, or null when its key has none.
  static const std::string* ManagerImage(const ManagerModel& managerModel);
  // Value per star x stars of the card's first, second and third ability.
  static float AbilityOneMultiplier(const ManagerModel& managerModel);
  static float AbilityTwoMultiplier(const ManagerModel& managerModel);
  static float AbilityThreeMultiplier(const ManagerModel& managerModel);
  // Same stars and same rarity.
  static bool AreManagersEqual(const ManagerModel& manager, const ManagerModel& otherManager);
};

}  // namespace Managers
