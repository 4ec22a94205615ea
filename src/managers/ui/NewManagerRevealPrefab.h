#pragma once

#include <memory>

#include "core/models/ManagerCardsModel.h"
#include "managers/IManagerRevealScreen.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Managers {

class ManagerCardPrefab;

// The panel that shows a card just drawn or merged, with its rarity's glow, until the
// player closes it.
class NewManagerRevealPrefab : public Platform::Behaviour {
 public:
  ManagerCardPrefab* newManager = nullptr;
  Platform::Button* closeButton = nullptr;

  // Shows the card without a button.
  void Setup(const std::shared_ptr<Core::ManagerModel>& manager);
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription closeClick_;
};

// The card controller's reveal: the panel from the pool under the pop-up root (nothing
// while no shell runs).
class ManagerRevealScreen : public IManagerRevealScreen {
 public:
  void ShowNewManager(const std::shared_ptr<Core::ManagerModel>& manager) override;
};

}  // namespace Managers
