#include "managers/scripts/ManagerEvents.h"

#include "platform/engine/StaticRegistry.h"

namespace Managers {

constinit ManagerEvents::CardEvent ManagerEvents::ManagerSelected;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerMergeSelected;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerSelectedToMerge;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerSelectedToSell;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerPurchased;
constinit ManagerEvents::StandardEvent ManagerEvents::ManagerSlotPurchased;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerEquipped;
constinit ManagerEvents::CardEvent ManagerEvents::ManagerUnequipped;
constinit ManagerEvents::StandardEvent ManagerEvents::ManagerMerged;
constinit ManagerEvents::StandardEvent ManagerEvents::EffectsCalculated;
constinit ManagerEvents::StandardEvent ManagerEvents::UpdateManagerShown;

void ManagerEvents::ResetStatics() {
  for (CardEvent* event :
       {&ManagerSelected, &ManagerMergeSelected, &ManagerSelectedToMerge, &ManagerSelectedToSell,
        &ManagerPurchased, &ManagerEquipped, &ManagerUnequipped}) {
    event->Clear();
  }
  for (StandardEvent* event :
       {&ManagerSlotPurchased, &ManagerMerged, &EffectsCalculated, &UpdateManagerShown}) {
    event->Clear();
  }
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ManagerEvents::ResetStatics);
}  // namespace

}  // namespace Managers
