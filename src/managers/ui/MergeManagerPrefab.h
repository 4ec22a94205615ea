#pragma once

#include <memory>
#include <vector>

#include "core/models/ManagerCardsModel.h"
#include "managers/ui/CardWidgetList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Managers {

class ManagerCardPrefab;

// The merge panel: the owned cards that can still gain a star, of which the player
// picks three of the same stars and rarity and merges them into the first.
//
// Taps on its cards (ManagerMergeSelected), by the picks so far:
//   no first pick         the card becomes the first; only its equals stay listed, and
//                         its highlight comes on two end-of-frame waits later
//   the first pick        every pick is cleared and every mergeable card listed again
//   the second or third   that pick is cleared
//   otherwise             the card fills the second, else the third pick; a fourth
//                         tap does nothing
// A card holds at most one pick. The merge button merges the three (the card controller
// checks them and shows the result in the reveal panel) and closes the panel; with
// fewer picks, or picks that cannot merge, nothing happens.
//
// The list follows the collection while shown: when cards are drawn, equipped,
// merged or sold elsewhere, it is listed again, without the picks whose cards are no
// longer owned (a lost first pick clears them all).
class MergeManagerPrefab : public Platform::Behaviour {
 public:
  using Card = std::shared_ptr<Core::ManagerModel>;

  Platform::Button* closeButton = nullptr;
  Platform::Button* mergeButton = nullptr;
  Platform::GameObject* unassignedManagersSpot = nullptr;
  Platform::Prefab managerCardPrefab;
  CardWidgetList spawnedManagerCards;
  Card selectedManagerOne;
  Card selectedManagerTwo;
  Card selectedManagerThree;
  std::shared_ptr<Core::ManagerCardsModel> managerCards;

  // Every owned card below the most stars.
  void SpawnAllCards();
  // The owned cards of the first pick's stars and rarity.
  void SpawnFilteredCards();
  void CleanupSpawnedManagers();
  void ManagerSelected(const Card& manager);
  Platform::Routine HighLightSelectedManager(Card manager);
  void MergeManagers();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpawnCards(bool onlyEqualsOfFirst);
  void ShowCardsAgain();
  void ClearPicks();
  void StopPendingHighlight();

  std::vector<Platform::Subscription> subscriptions_;
  Platform::Coroutine pendingHighlight_;
  bool merging_ = false;
};

}  // namespace Managers
