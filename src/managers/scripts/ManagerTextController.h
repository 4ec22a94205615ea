#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums/AbilityType.h"
#include "core/enums/ManagerRarity.h"
#include "core/models/ManagerCardsModel.h"
#include "core/text/GameTextController.h"

namespace Managers {

// The texts of the card widget, the slot widget and the sale confirmation. Main
// thread only.
class ManagerTextController {
 public:
  ManagerTextController() = delete;

  using GameTextController = Core::GameTextController;

  static inline const std::string BuyCardSlot = "Unlock \n {0} " + GameTextController::gemsSymbol;
  static inline const std::string ArmorPercent = "Armor +{0}%";
  static inline const std::string HealthPercent = "Health +{0}%";
  static inline const std::string HealthRegenPercent = "Health Regen +{0}%";
  static inline const std::string CoolingPercent = "Cooling +{0}%";
  static inline const std::string MaxHeatPercent = "Max Heat +{0}%";
  static inline const std::string CreditGrowthPercent = "Credit Growth +{0}%";
  static inline const std::string MoneyGrowthPercent = "Money Growth +{0}%";
  static inline const std::string CriticalCoolingAmount = "Critical Cooling Amount +{0}%";
  static inline const std::string DodgeTime = "Dodge Time +{0}%";
  static inline const std::string Speedtime = "x2 Speed Time +{0}%";
  static inline const std::string PlusArmor = "+{0} Armor Level";
  static inline const std::string PlusHealth = "+{0} Health Level";
  static inline const std::string PlusHealthRegen = "+{0} Health Regen Level";
  static inline const std::string PlusCooling = "+{0} Cooling Level";
  static inline const std::string PlusSpeed = "+{0} Speed Level";
  static inline const std::string PlusCreditGrowth = "+{0} Credit Growth Level";
  static inline const std::string PlusCashGrowth = "+{0} Cash Growth Level";
  static inline const std::string PlusMaxHeat = "+{0} Heat Level";
  // No ability kind uses it.
  static inline const std::string ResearchSpeed = "Research Speeed +{0}%";
  static inline const std::string sellManagersConfirm =
      "Are you sure you want to sell the selected managers? You'll get {0}. "
      "<color=yellow>This Can't be undone!</color>";
  static inline const std::string common = "Common";
  static inline const std::string rare = "<color=orange>Rare</color>";
  static inline const std::string legendary = "<color=yellow>Legendary</color>";

  // The kind's text with the ability value (value per star x stars) filled in. An
  // extra-level kind shows the value itself in the general form of at most seven
  // significant digits ("+3 Armor Level", "+2.5 Speed Level"); a percent kind shows
  // the value as the percentage it adds, to two decimals at most (0.15 gives
  // "Armor +15%"). NONE and numbers outside 1 to 18 give the empty text.
  static std::string GetAbilityText(Core::AbilityType abilityType, float multiplier);
  // "Common", "<color=orange>Rare</color>", "<color=yellow>Legendary</color>"; the
  // empty text for any other number.
  static const std::string& GetManagerRarityNameText(Core::ManagerRarity manager);
  // BuyCardSlot with the price of the next slot as a whole number; the empty text
  // without a card controller.
  static std::string GetCardSlotUnlockCost();
  // sellManagersConfirm with the gem-cost text of `managerCount` gems.
  static std::string GetSellManagersConfirmText(std::int32_t managerCount);
  // The card's name as plain text for a rich-text label: a name from a save may hold
  // anything, so its tags are shown, not applied.
  static std::string GetManagerNameText(const Core::ManagerModel& manager);
};

}  // namespace Managers
