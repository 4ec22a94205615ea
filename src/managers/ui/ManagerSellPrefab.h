#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/models/ManagerCardsModel.h"
#include "managers/ui/CardWidgetList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class GameObject;
class Label;
}  // namespace Platform

namespace Managers {

class ManagerCardPrefab;

// The cards a sale takes, in the order they were selected. The sell panel and its
// confirmation share one list: the confirmation sells what it holds when the player
// confirms, and the sale empties it.
using ManagerSelection = std::vector<std::shared_ptr<Core::ManagerModel>>;

// The sell panel: every owned card; a tap selects or deselects one, and the value
// label shows what selling the selection pays. The sell button asks for confirmation
// (ManagerSellConfirmPrefab) before anything is sold. A finished sale lists the
// remaining cards again and closes the panel.
//
// The list follows the collection while shown: when cards are drawn, equipped or
// merged elsewhere, it is listed again and the selection keeps only cards still owned.
class ManagerSellPrefab : public Platform::Behaviour {
 public:
  using Card = std::shared_ptr<Core::ManagerModel>;

  Platform::Button* closeButton = nullptr;
  Platform::Button* sellButton = nullptr;
  Platform::GameObject* managerSpawnArea = nullptr;
  Platform::Prefab managerCardPrefab;
  Platform::Label* sellValue = nullptr;
  Platform::Prefab managerSellConfirmPrefab;
  std::shared_ptr<Core::ManagerCardsModel> managerCards;
  CardWidgetList spawnedManagerCards;
  const std::shared_ptr<ManagerSelection> selectedManagers = std::make_shared<ManagerSelection>();

  void SpawnAllCards();
  void ManagerSelected(const Card& manager);
  void UpdateSellValue();
  // What selling the selection pays now.
  std::int32_t SelectionValue() const;
  void SellSelectedManagers();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCardsAgain();

  std::vector<Platform::Subscription> subscriptions_;
};

// The confirmation of a sale: the gems it pays, and buttons to sell, cancel or close.
// Cancelling or closing leaves the sell panel and its selection as they were.
class ManagerSellConfirmPrefab : public Platform::Behaviour {
 public:
  Platform::Label* confirmText = nullptr;
  Platform::Button* sell = nullptr;
  Platform::Button* cancel = nullptr;
  Platform::Button* close = nullptr;
  std::shared_ptr<ManagerSelection> managerModels = std::make_shared<ManagerSelection>();

  void Setup(std::int32_t gemAmount, std::shared_ptr<ManagerSelection> managers);
  // Sells the listed cards and closes; an empty list does nothing.
  void ConfirmSell();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Platform::Subscription> clicks_;
};

}  // namespace Managers
