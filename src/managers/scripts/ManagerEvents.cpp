/*
 * Clears the hub's events in two passes, since card events and plain events differ in type; an
 * event in neither list would keep its handlers through a reset.
 */
#include "managers/scripts/ManagerEvents.h"

namespace Managers {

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

}  // namespace Managers
