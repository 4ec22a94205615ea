#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calculators/BaseCalculations.h"
#include "calculators/IUpgradeWallets.h"
#include "calculators/UpgradeLine.h"
#include "core/enums/ResearchType.h"
#include "core/events/EventsController.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "core/models/ResearchUpgradesModel.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"

namespace Calculators {

// Which wallet pays for a research line.
enum class ResearchCurrency { Credits, Electricity };

// Whether a line's factor grows or shrinks with each level.
enum class ResearchFactorDirection { Adds, Subtracts };

// Which event a finished level raises, if any.
enum class ResearchFinishEvent { None, UpdateCreditUpgrades, UpdateMoneyUpgrades };

// The operations every research line shares. A line derives from
// ResearchLine<itself> and declares, besides its named constants:
//   Type            its ResearchType
//   LevelField      its level in ResearchUpgradesModel
//   Currency, Direction, FinishEvent
//   FactorBase      the factor at level 0 (BaseResearchMultiplier for all but one line)
// The level is read from the live save on every call; nothing is cached.
template <class Line>
class ResearchLine {
 public:
  using Slot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;

  static float CurrentResearchLevel() { return Levels().*Line::LevelField; }

  static double ResearchCostForNextLevel() {
    return BaseCalculations::ResearchCostForNextLevel(
        static_cast<double>(Line::BaseResearchCost), static_cast<double>(CurrentResearchLevel()),
        static_cast<double>(Line::ResearchCostIncreasePerLevel));
  }

  static float ResearchTimeForNextLevel() {
    return BaseCalculations::ResearchTimeForNextLevel(Line::BaseResearchTimeInSeconds,
                                                      CurrentResearchLevel(),
                                                      Line::ResearchTimeIncreasePerLevel);
  }

  static float CurrentResearchMultiplier() { return FactorAt(CurrentResearchLevel()); }
  static float NextLevelResearchMultiplier() { return FactorAt(CurrentResearchLevel() + 1.0f); }

  // "x{now} > x{next}" in the shared text builder; copy it before the next text.
  static const std::string& NextLevelResult() {
    return Core::GameTextController::GetResearchMultipleAmount(
        static_cast<double>(CurrentResearchMultiplier()),
        static_cast<double>(NextLevelResearchMultiplier()));
  }

  // True while one more level may be started: level + 1 < ResearchMaxLevel.
  static bool CanStartNextLevel() {
    return CurrentResearchLevel() + 1.0f < static_cast<float>(Line::ResearchMaxLevel);
  }

  // Pays for the next level and starts it in the given free slot. Refused (false,
  // nothing charged or changed, no event) at the cap, when the wallet is short, or when
  // the slot is missing or already holds a research. On success raises the wallet's
  // change event, then ResearchStarted, then SetupNotification with the slot.
  static bool StartResearch(const Slot& researchLineItem) {
    // Held here: a handler of the events below may drop the caller's reference.
    const Slot slot = researchLineItem;
    if (!slot || slot->ResearchType != Core::ResearchType::EMPTY) return false;
    if (!CanStartNextLevel()) return false;
    if (!Pay(ResearchCostForNextLevel())) return false;
    const float duration = ResearchTimeForNextLevel();
    slot->ResearchType = Line::Type;
    slot->TimeRemaining = duration;
    slot->TotalResearchTime = duration;
    Core::EventsController::FireResearchStarted();
    Core::EventsController::FireSetupNotification(slot);
    return true;
  }

  // Adds the finished level to the save and raises the line's finish event, if any.
  static void EndResearch() {
    Levels().*Line::LevelField += 1.0f;
    ++LevelChanges::count;
    switch (Line::FinishEvent) {
      case ResearchFinishEvent::UpdateCreditUpgrades:
        Core::EventsController::FireResearchFinishedUpdateCreditUpgrades();
        break;
      case ResearchFinishEvent::UpdateMoneyUpgrades:
        Core::EventsController::FireResearchFinishedUpdateMoneyUpgrades();
        break;
      case ResearchFinishEvent::None:
        break;
    }
  }

 private:
  static Core::ResearchUpgradesModel& Levels() {
    return *Core::SaveGameController::GetResearch()->ResearchUpgrades;
  }

  static float FactorAt(float level) {
    const float change = level * Line::ResearchMultiplierPerLevel;
    if constexpr (Line::Direction == ResearchFactorDirection::Subtracts) {
      return Line::FactorBase - change;
    } else {
      return Line::FactorBase + change;
    }
  }

  static bool Pay(double price) {
    if constexpr (Line::Currency == ResearchCurrency::Credits) {
      return UpgradeWallets::Get().TakeCredits(price);
    } else {
      return UpgradeWallets::Get().TakeElectricity(price);
    }
  }
};

}  // namespace Calculators
