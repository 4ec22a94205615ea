/*
 * Describes manager cards and the collection that owns them in two lists, one for unassigned and
 * one for assigned cards. The lists hold shared pointers, so a card can move between them and
 * remain the same object. Copying the collection copies the pointers only, and both copies then
 * refer to the same cards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/AbilityType.h"
#include "core/enums/ManagerRarity.h"

namespace Core {

// One manager card.
struct ManagerModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Managers.Scripts.Models.ManagerModel";

  std::int32_t Id = 0;
  // Null until a name is set, which differs from an empty name.
  std::optional<std::string> ManagerName;
  bool isMale = false;
  std::int32_t ImageId = 0;
  std::int32_t StarLevel = 0;
  Core::ManagerRarity Rarity = Core::ManagerRarity::Common;
  // NONE marks an ability place that is not filled; a new card has all three that way.
  Core::AbilityType AbilityOne = Core::AbilityType::NONE;
  Core::AbilityType AbilityTwo = Core::AbilityType::NONE;
  Core::AbilityType AbilityThree = Core::AbilityType::NONE;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("Id", self.Id);
    visit("ManagerName", self.ManagerName);
    visit("isMale", self.isMale);
    visit("ImageId", self.ImageId);
    visit("StarLevel", self.StarLevel);
    visit("Rarity", self.Rarity);
    visit("AbilityOne", self.AbilityOne);
    visit("AbilityTwo", self.AbilityTwo);
    visit("AbilityThree", self.AbilityThree);
  }
};

// The card collection. Cards are found by identity, so the lists hold shared records.
struct ManagerCardsModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Managers.Scripts.Models.ManagerCardsModel";

  std::vector<std::shared_ptr<ManagerModel>> UnassignedCards;
  std::vector<std::shared_ptr<ManagerModel>> AssignedCards;
  // A separate number from the list sizes: nothing in this struct compares it with them, so code
  // that adds cards has to check the limit itself.
  std::int32_t CurrentCardSlots = 1;
  // Starts at 1 while a new card's Id is 0, so an Id that was never assigned differs from the
  // counter's first value.
  std::int32_t CurrentManagerIdCounter = 1;

  int TotalUnassignedCards() const { return static_cast<int>(UnassignedCards.size()); }
  int TotalAssignedCards() const { return static_cast<int>(AssignedCards.size()); }
  // Computed from the lists at each call, so no stored total can go stale. With 3 unassigned and 2
  // assigned cards it gives 5; a card present in both lists would count twice.
  int TotalCards() const { return TotalUnassignedCards() + TotalAssignedCards(); }

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("UnassignedCards", self.UnassignedCards);
    visit("AssignedCards", self.AssignedCards);
    visit("CurrentCardSlots", self.CurrentCardSlots);
    visit("CurrentManagerIdCounter", self.CurrentManagerIdCounter);
  }
};

}  // namespace Core
