#pragma once

#include <vector>

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Platform

namespace Progression {

// The main-menu upgrade button: one credit level of its line per tap, and the button
// that opens the line's explanation window.
//
// Build() makes a row named after the line with the children Icon, Name, Effect,
// Info (the explanation button), Buy (the buy button) with Buy/Cost, and CanBuy (the
// affordable marker).
class CreditUpgradePrefab : public Platform::Behaviour {
 public:
  // The line, set before the button is shown.
  Calculators::UpgradeType UpgradeType = Calculators::UpgradeType::PersonnelCount;
  Platform::Label* upgradeName = nullptr;
  Platform::Label* currentEffect = nullptr;
  Platform::Label* costForNextLevel = nullptr;
  Platform::Image* upgradeImage = nullptr;
  Platform::GameObject* canBuyAlert = nullptr;
  Platform::Button* explanationButton = nullptr;
  Platform::Button* buyButton = nullptr;
  // Template of the explanation window.
  Platform::Prefab upgradeDetailsPrefab;

  // The lines of the upgrades page, in display order.
  static const std::vector<Calculators::UpgradeType>& PageOrder();

  // One button for the line under `parent` (a row 1000 × 200 units), shown with its
  // parent.
  static CreditUpgradePrefab* Build(Platform::GameObject* parent,
                                    Calculators::UpgradeType upgradeType);
  // A scrolling list "UpgradeList" filling `parent` with one button per line in
  // PageOrder (under UpgradeList/Content).
  static std::vector<CreditUpgradePrefab*> BuildPage(Platform::GameObject* parent);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshTexts();
  void CheckCanBuy();
  void Buy();
  void ShowFinished();
  void OpenExplanation();

  std::vector<Platform::Subscription> subscriptions_;
  Platform::Subscription buyClick_;
  Platform::Subscription explanationClick_;
};

}  // namespace Progression
