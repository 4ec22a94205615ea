#pragma once

#include <vector>

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Platform

namespace Progression {

// The in-round upgrade button: buys cash levels of one line while the finger is held
// on it, one at once and then one every longPressCooldown seconds, on unscaled time so
// that it keeps its pace while the round runs slowed or stands still.
//
// The object itself takes the pointer (down, up, exit) and passes it on to buyButton,
// which only shows the state: it has no click handler.
class CashUpgradePrefab : public Platform::Behaviour, public Platform::PointerHandler {
 public:
  Platform::Label* upgradeName = nullptr;
  Platform::Label* currentEffect = nullptr;
  Platform::Label* costForNextLevel = nullptr;
  Platform::Image* upgradeImage = nullptr;
  // Shown while the next level is affordable.
  Platform::GameObject* canBuyAlert = nullptr;
  Platform::Button* buyButton = nullptr;
  // Template of the explanation window.
  Platform::Prefab upgradeDetailsPrefab;
  // The line this button buys.
  Calculators::UpgradeType UpgradeType = Calculators::UpgradeType::PersonnelCount;
  // Seconds between affordability checks.
  float checkTime = 0.1f;
  float timeLeft = 0.0f;
  bool isLongPress = false;
  // Seconds between purchases while held.
  float longPressCooldown = 0.25f;
  float longPressCooldownLeft = 0.0f;

  // Binds the button to a line and draws it.
  void Setup(Calculators::UpgradeType upgradeType);
  void OpenExplainWindow();
  void StartLongPress();
  void EndLongPress();

  unsigned HandledPointerEvents() const override { return kDown | kUp | kExit; }
  void OnPointerDown(const Platform::PointerEventData& data) override;
  void OnPointerUp(const Platform::PointerEventData& data) override;
  void OnPointerExit(const Platform::PointerEventData& data) override;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CheckCanBuy();
  void BuyOnce();
  void ShowFinishedWhenAtCap();
  void RefreshTexts();

  // A press that no frame step has seen yet: released like that, it is a tap and buys
  // one level at the release.
  bool pressNotStepped_ = false;
  std::vector<Platform::Subscription> subscriptions_;
};

}  // namespace Progression
