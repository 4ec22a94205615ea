#pragma once

#include <functional>
#include <memory>

#include "core/text/GameTextController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Round {

// The in-round header: cash, saved credits and pending electricity with their rates,
// noted every frame and written when they are read or drawn; the gems, rewritten when they change;
// the rushing marker, shown exactly while the round rushes; the settings button.
//
// Build() makes "Header" with Cash/Value, Cash/Rate, Credits/Value, Credits/Rate,
// Electricity/Value, Electricity/Rate, Gems/Value, Settings and Rushing.
class Header : public Platform::Behaviour {
 public:
  Platform::Label* moneyText = nullptr;
  Platform::Label* moneyIncraseText = nullptr;
  Platform::Label* creditText = nullptr;
  Platform::Label* creditIncraseText = nullptr;
  Platform::Label* electText = nullptr;
  Platform::Label* electIncreaseRate = nullptr;
  Platform::Label* gemsText = nullptr;
  Platform::Button* settingsButton = nullptr;
  // Template of the settings panel.
  Platform::Prefab settingsPrefab;
  // Opens the settings panel in its in-round form (spawned from settingsPrefab under
  // the pop-up root); set by whoever provides the panel. Until then the button does
  // nothing.
  std::function<void(const Platform::Prefab& settingsPrefab)> openSettings;
  Platform::GameObject* rushingText = nullptr;

  // The header across the top of `parent` (1080 × 220 units).
  static Header* Build(Platform::GameObject* parent);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void RefreshGems();
  void OpenSettings();
  using LiveReadout = Core::GameTextController::LiveReadout;
  using Readout = Core::GameTextController::Readout;
  std::shared_ptr<LiveReadout> money_ = std::make_shared<LiveReadout>(Readout::HeaderMoney);
  std::shared_ptr<LiveReadout> moneyRate_ =
      std::make_shared<LiveReadout>(Readout::HeaderMoneyIncrease);
  std::shared_ptr<LiveReadout> credit_ = std::make_shared<LiveReadout>(Readout::HeaderCredit);
  std::shared_ptr<LiveReadout> creditRate_ =
      std::make_shared<LiveReadout>(Readout::HeaderCreditsIncrease);
  std::shared_ptr<LiveReadout> electricity_ =
      std::make_shared<LiveReadout>(Readout::HeaderElectric);
  std::shared_ptr<LiveReadout> electricityRate_ =
      std::make_shared<LiveReadout>(Readout::HeaderElectricIncrease);
  Platform::Subscription gemsChanged_;
  Platform::Subscription settingsClick_;
};

}  // namespace Round
