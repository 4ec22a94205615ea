/*
 * Runs the pop-up that sells card draws. Enabling it writes the three prices and wires the
 * buttons, and disabling it undoes both. Each tier button ends in the same purchase routine, which
 * differs only in the price and the controller method it is given.
 */
#include "managers/ui/GetNewManagerPrefab.h"

#include "core/gems/GemController.h"
#include "core/text/GameTextController.h"
#include "managers/ManagerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Managers {

namespace {

using Core::GameTextController;
using Core::GemController;

void SetCost(Platform::Label* label, double price) {
  if (label != nullptr) label->SetText(GameTextController::GetGemCost(static_cast<float>(price)));
}

}  // namespace

void GetNewManagerPrefab::OnEnable() {
  SetCost(tierOneCost, ManagerController::LowManagerPrice);
  SetCost(tierTwoCost, ManagerController::MidManagerPrice);
  SetCost(tierThreeCost, ManagerController::HighManagerPrice);
  // Binds a button's click to a member function and keeps the subscription in clicks_; a button
  // that is not set is skipped.
  auto wire = [this](Platform::Button* button, void (GetNewManagerPrefab::*handler)()) {
    if (button != nullptr)
      clicks_.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
  };
  wire(tierOneManagerButton, &GetNewManagerPrefab::BuyTierOneManager);
  wire(tierTwoManagerButton, &GetNewManagerPrefab::BuyTierTwoManager);
  wire(tierThreeManagerButton, &GetNewManagerPrefab::BuyTierThreeManager);
  wire(closeButton, &GetNewManagerPrefab::Close);
}

void GetNewManagerPrefab::OnDisable() {
  for (Platform::Label* cost : {tierOneCost, tierTwoCost, tierThreeCost}) {
    if (cost != nullptr) cost->SetText("");
  }
  // Dropping the subscriptions here keeps a pop-up that is enabled again from buying twice on one
  // click, since OnEnable adds a new set each time.
  clicks_.clear();
}

// `draw` is a pointer to a ManagerController method, called only once the price has been paid.
template <class Draw>
void GetNewManagerPrefab::Buy(double price, Draw draw) {
  ManagerController* controller = ManagerController::Instance;
  // Without a collection to draw into, the gems are not taken.
  if (controller == nullptr || !controller->managerCards) return;
  // Checking and paying are one step: when it reports failure nothing is drawn and the pop-up
  // stays open for another choice.
  if (!GemController::TakeFromGems(price)) return;
  (controller->*draw)();
  // Comes last because closing hands this object back to the pool.
  Close();
}

void GetNewManagerPrefab::BuyTierOneManager() {
  Buy(ManagerController::LowManagerPrice, &ManagerController::LowManagerPurchase);
}

void GetNewManagerPrefab::BuyTierTwoManager() {
  Buy(ManagerController::MidManagerPrice, &ManagerController::MidManagerPurchase);
}

void GetNewManagerPrefab::BuyTierThreeManager() {
  Buy(ManagerController::HighManagerPrice, &ManagerController::HighManagerPurchase);
}

void GetNewManagerPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace Managers
