#pragma once

#include <memory>

#include "core/models/ManagerCardsModel.h"
#include "platform/engine/MulticastEvent.h"

namespace Managers {

class ManagerController;

// What the managers' static classes keep between calls, in one place. The classes
// reach their part through their own static members, which name the fields here
// (`ManagerEvents::ManagerEquipped` is `managersState.events.ManagerEquipped`).
// `ResetManagersState` puts all of it back as at process start. Kept elsewhere: the
// game-wide effect values, which are the calculators' (CalculatorsState), the reveal
// screen the app sets and the text controller's buffer, each with its own reset.
struct ManagersState {
  struct Events {
    using CardEvent = Platform::MulticastEvent<std::shared_ptr<Core::ManagerModel>>;
    using StandardEvent = Platform::MulticastEvent<>;

    CardEvent ManagerSelected;
    CardEvent ManagerMergeSelected;
    CardEvent ManagerSelectedToMerge;
    CardEvent ManagerSelectedToSell;
    CardEvent ManagerPurchased;
    StandardEvent ManagerSlotPurchased;
    CardEvent ManagerEquipped;
    CardEvent ManagerUnequipped;
    StandardEvent ManagerMerged;
    StandardEvent EffectsCalculated;
    StandardEvent UpdateManagerShown;
  };

  // The scene's card controller, set when it wakes.
  ManagerController* controller = nullptr;
  Events events;
};

extern ManagersState managersState;

// Back to the process-start state: no card controller, no event handlers.
void ResetManagersState();

}  // namespace Managers
