#pragma once

#include <vector>

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Round {

// The in-round upgrade footer: four tabs, and a list of 9 places showing the cash
// upgrade buttons of the chosen tab followed by empty places.
//
// Build() makes, under the footer object "Footer":
//   Tabs/Personnel, Tabs/Abilities, Tabs/Reactor, Tabs/General   the tab buttons
//   List                                                          the places: one
//     container per line, named after the line ("List/Health/Buy"), then "Blank"s
class FooterButtons : public Platform::Behaviour {
 public:
  static constexpr std::size_t kPlaces = 9;

  Platform::Button* personnelButton = nullptr;
  Platform::Button* abilitiesButton = nullptr;
  Platform::Button* reactorButton = nullptr;
  Platform::Button* generalButton = nullptr;
  // Templates of an upgrade container and of an empty place.
  Platform::Prefab cashUpgradePrefab;
  Platform::Prefab blankButton;
  // Parent of the places.
  Platform::GameObject* buttonSpawnArea = nullptr;
  // What the list shows, in order.
  std::vector<Platform::GameObject*> spawnedButtons;
  std::vector<Calculators::UpgradeType> personnelUpgrades;
  std::vector<Calculators::UpgradeType> abilities;
  std::vector<Calculators::UpgradeType> reactor;
  std::vector<Calculators::UpgradeType> general;

  FooterButtons();

  // The footer in `parent` (a rectangle of 1080 × 640 reference units at its bottom).
  static FooterButtons* Build(Platform::GameObject* parent);
  // The empty place's template.
  static const Platform::Prefab& BlankTemplate();

  // Shows a tab's lines.
  void Setup(const std::vector<Calculators::UpgradeType>& upgradeTypes);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Platform::Subscription> tabPresses_;
};

}  // namespace Round
