#pragma once

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
}

namespace Progression {

class CashUpgradePrefab;

// One place of the in-round upgrade list: the hold-to-buy button of a line and the
// button that opens the line's explanation window.
//
// Template() builds (names under the container):
//   Upgrade        the CashUpgradePrefab, which takes the pointer on the whole place
//   Upgrade/Icon, Upgrade/Name, Upgrade/Effect, Upgrade/Buy (its look), Upgrade/Buy/Cost,
//   Upgrade/CanBuy (the affordable marker)
//   Info           the explanation button
class CashContainerButtonPrefab : public Platform::Behaviour {
 public:
  CashUpgradePrefab* cashUpgradePrefab = nullptr;
  Platform::Button* explanationButton = nullptr;
  // Template of the explanation window.
  Platform::Prefab upgradeDetailsPrefab;
  Calculators::UpgradeType _upgradeType = Calculators::UpgradeType::PersonnelCount;

  // The pooled template of a container, sized for the in-round list.
  static const Platform::Prefab& Template();

  // Stores the line and sets up the contained button.
  void Setup(Calculators::UpgradeType upgradeType);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenExplanation();
  Platform::Subscription explanationClick_;
};

}  // namespace Progression
