/*
 * Turns a press into cash purchases of one upgrade line and keeps its price, effect and affordable
 * look current. The pointer handlers set flags that Update reads before calling BuyOnce; a press
 * that ends before any Update is bought by OnPointerUp instead. Affordability is polled on a
 * timer, while events rewrite the texts. Setup has to run after each showing, since OnEnable only
 * subscribes and OnDisable blanks the texts.
 */
#include "progression/upgrades/CashUpgradePrefab.h"

#include "core/events/EventsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeDataController.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "round/RoundController.h"

namespace Progression {
namespace {

using Core::EventsController;

}  // namespace

void CashUpgradePrefab::Setup(Calculators::UpgradeType upgradeType) {
  UpgradeType = upgradeType;
  if (upgradeName) upgradeName->SetText(UpgradeDataController::GetNameImage(UpgradeType));
  if (upgradeImage && ImageController::Instance) {
    upgradeImage->SetSprite(ImageController::Instance->GetUpgradeIcon(UpgradeType));
  }
  UpgradeDataController::SetupCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
  if (UpgradeDataController::IsMaxLevel(UpgradeType)) {
    ShowFinishedWhenAtCap();
  } else {
    CheckCanBuy();
  }
}

void CashUpgradePrefab::OpenExplainWindow() {
  UpgradeExplanationOpener::Open(upgradeDetailsPrefab, UpgradeType, true);
}

void CashUpgradePrefab::StartLongPress() { isLongPress = true; }

void CashUpgradePrefab::EndLongPress() {
  longPressCooldownLeft = 0.0f;
  isLongPress = false;
}

void CashUpgradePrefab::OnPointerDown(const Platform::PointerEventData& data) {
  isLongPress = true;
  pressNotStepped_ = true;
  if (buyButton) buyButton->OnPointerDown(data);
}

void CashUpgradePrefab::OnPointerExit(const Platform::PointerEventData& data) {
  // Leaving the button ends the press: with this flag cleared, a later release is not a tap and
  // buys nothing.
  isLongPress = false;
  pressNotStepped_ = false;
  if (buyButton) buyButton->OnPointerUp(data);
  longPressCooldownLeft = 0.0f;
}

void CashUpgradePrefab::OnPointerUp(const Platform::PointerEventData& data) {
  // Read before the flags are cleared. Once an Update has seen the press, pressNotStepped_ is
  // false, so a purchase made there is not repeated on release.
  const bool tap = isLongPress && pressNotStepped_;
  isLongPress = false;
  pressNotStepped_ = false;
  if (buyButton) buyButton->OnPointerExit(data);
  longPressCooldownLeft = 0.0f;
  // Pressed and released before any frame step could buy: still one level.
  if (tap) BuyOnce();
}

void CashUpgradePrefab::OnEnable() {
  auto refresh = [this] { RefreshTexts(); };
  subscriptions_.push_back(EventsController::RoundRestarted.Subscribe(refresh));
  subscriptions_.push_back(EventsController::GemPowerupPurchased.Subscribe(refresh));
  subscriptions_.push_back(
      EventsController::ResearchFinishedUpdateMoneyUpgrades.Subscribe(refresh));
}

void CashUpgradePrefab::Update() {
  const float dt = Platform::Time::unscaledDeltaTime();
  timeLeft -= dt;
  // At the cap the poll is skipped, because CheckCanBuy would overwrite the finished look of the
  // button and marker.
  if (timeLeft <= 0.0f && !UpgradeDataController::IsMaxLevel(UpgradeType)) CheckCanBuy();
  if (isLongPress) {
    pressNotStepped_ = false;
    longPressCooldownLeft -= dt;
    // A new press starts at 0, so the first step with time in it buys at once. The wait then
    // restarts from the full 0.25 without carrying the overshoot: with steps of 0.1 s it runs
    // 0.15, 0.05, -0.05 and buys on the third step, after 0.3 s.
    if (longPressCooldownLeft < 0.0f) {
      longPressCooldownLeft = longPressCooldown;
      BuyOnce();
    }
  }
}

void CashUpgradePrefab::OnDisable() {
  subscriptions_.clear();
  // A pooled button comes back without the press it was hidden in.
  isLongPress = false;
  pressNotStepped_ = false;
  longPressCooldownLeft = 0.0f;
  if (upgradeName) upgradeName->SetText("");
  if (currentEffect) currentEffect->SetText("");
  if (costForNextLevel) costForNextLevel->SetText("");
}

// Does not test for the cap itself: Setup and Update do so before calling, and BuyOnce draws the
// finished look afterwards. Restarting the timer also puts off the next poll after a check made
// here.
void CashUpgradePrefab::CheckCanBuy() {
  timeLeft = checkTime;
  const bool canBuy = UpgradeDataController::CanBuyNextLevel(UpgradeType);
  if (buyButton) buyButton->SetInteractable(canBuy);
  if (canBuyAlert) canBuyAlert->SetActive(canBuy);
}

void CashUpgradePrefab::BuyOnce() {
  // Nothing is bought once the round is over (a finger still held when it ended).
  if (!Round::RoundController::roundInProgress) return;
  if (UpgradeDataController::BuyNextLevel(UpgradeType)) {
    UpgradeDataController::SetupCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
    CheckCanBuy();
  }
  // Also reached after a refused purchase. It comes last so that the level that reaches the cap
  // ends with the finished look and not with CheckCanBuy's.
  if (UpgradeDataController::IsMaxLevel(UpgradeType)) ShowFinishedWhenAtCap();
}

void CashUpgradePrefab::ShowFinishedWhenAtCap() {
  UpgradeDataController::ShowFinished(buyButton, canBuyAlert, costForNextLevel);
}

void CashUpgradePrefab::RefreshTexts() {
  UpgradeDataController::SetupCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
  // A line at its cap keeps showing that it is finished rather than a price that
  // would be refused.
  if (UpgradeDataController::IsMaxLevel(UpgradeType)) ShowFinishedWhenAtCap();
}

}  // namespace Progression
