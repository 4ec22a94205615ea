#pragma once

#include <functional>
#include <memory>

#include "core/models/ManagerCardsModel.h"
#include "managers/ManagersState.h"
#include "platform/engine/MulticastEvent.h"

namespace Managers {

// The manager cards' event hub: the card operations and the card screens announce
// taps and changes through it.
//
//   Platform::Subscription sub =
//       ManagerEvents::ManagerEquipped.Subscribe([this](Card card) { Move(card); });
//
// Handlers run at once, inside the raise, in subscription order; see
// Platform::MulticastEvent for what happens when the list changes during a raise.
// Raising an event without handlers does nothing. The static reset drops every
// subscription; the hub itself survives reloads of the main scene.
class ManagerEvents {
 public:
  using Card = std::shared_ptr<Core::ManagerModel>;

  // Handler signatures.
  using ManagerEvent = std::function<void(Card managerModel)>;
  using ManagerStandardEvent = std::function<void()>;

  using CardEvent = Platform::MulticastEvent<Card>;
  using StandardEvent = Platform::MulticastEvent<>;

  // A tap on a card in the manager tab; the card controller's equip toggle listens.
  static inline CardEvent& ManagerSelected = managersState.events.ManagerSelected;
  // A tap on a card in the merge panel.
  static inline CardEvent& ManagerMergeSelected = managersState.events.ManagerMergeSelected;
  // The merge panel toggles a card's highlight.
  static inline CardEvent& ManagerSelectedToMerge = managersState.events.ManagerSelectedToMerge;
  // A tap on a card in the sell panel.
  static inline CardEvent& ManagerSelectedToSell = managersState.events.ManagerSelectedToSell;
  // A draw (a tier's or the daily calendar's) added the card to the owned cards.
  static inline CardEvent& ManagerPurchased = managersState.events.ManagerPurchased;
  // A card slot was bought.
  static inline StandardEvent& ManagerSlotPurchased = managersState.events.ManagerSlotPurchased;
  // The card moved to the end of the equipped cards; the effects already count it.
  static inline CardEvent& ManagerEquipped = managersState.events.ManagerEquipped;
  // The card moved to the end of the owned cards.
  static inline CardEvent& ManagerUnequipped = managersState.events.ManagerUnequipped;
  // A merge finished: the kept card has its new star (and maybe rarity), the other
  // two are gone.
  static inline StandardEvent& ManagerMerged = managersState.events.ManagerMerged;
  // Declared for the effect rebuild; nothing raises it.
  static inline StandardEvent& EffectsCalculated = managersState.events.EffectsCalculated;
  // A sale finished.
  static inline StandardEvent& UpdateManagerShown = managersState.events.UpdateManagerShown;

  static void FireManagerSelected(const Card& managerModel) { ManagerSelected.Raise(managerModel); }
  static void FireManagerMergeSelected(const Card& managerModel) {
    ManagerMergeSelected.Raise(managerModel);
  }
  // Raises only for a card that is set.
  static void FireManagerSelectedToMerge(const Card& managerModel) {
    if (managerModel) ManagerSelectedToMerge.Raise(managerModel);
  }
  static void FireManagerSelectedToSell(const Card& managerModel) {
    ManagerSelectedToSell.Raise(managerModel);
  }
  static void FireManagerPurchased(const Card& managerModel) {
    ManagerPurchased.Raise(managerModel);
  }
  static void FireManagerSlotPurchased() { ManagerSlotPurchased.Raise(); }
  static void FireManagerEquipped(const Card& managerModel) { ManagerEquipped.Raise(managerModel); }
  static void FireManagerUnequipped(const Card& managerModel) {
    ManagerUnequipped.Raise(managerModel);
  }
  static void FireManagerMerged() { ManagerMerged.Raise(); }
  static void FireEffectsCalculated() { EffectsCalculated.Raise(); }
  static void FireUpdateManagerShown() { UpdateManagerShown.Raise(); }

  // Drops every subscription of every event.
  static void ResetStatics();
};

}  // namespace Managers
