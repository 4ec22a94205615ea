/*
 * Gives the manager card events their static storage and registers one reset that drops their
 * subscriptions. The events come in two types, those that carry a card and those that carry
 * nothing.
 */
#include "managers/scripts/_ManagerEvents.h"

#include "platform/engine/StaticRegistry.h"

namespace Assets::QuorvaneStudioBoilerPlate::Managers::Scripts {

// constinit makes these events ready before any dynamic initializer runs, so start-up code in
// another source file can already subscribe.
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerSelected;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerMergeSelected;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerSelectedToMerge;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerSelectedToSell;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerPurchased;
constinit _ManagerEvents::StandardEvent _ManagerEvents::ManagerSlotPurchased;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerEquipped;
constinit _ManagerEvents::CardEvent _ManagerEvents::ManagerUnequipped;
constinit _ManagerEvents::StandardEvent _ManagerEvents::ManagerMerged;
constinit _ManagerEvents::StandardEvent _ManagerEvents::EffectsCalculated;
constinit _ManagerEvents::StandardEvent _ManagerEvents::UpdateManagerShown;

// Two loops because the two event types share no base here. A new event has to be added to the
// matching list, or its subscriptions outlive the reset.
void _ManagerEvents::ResetStatics() {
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
const bool registered = Platform::StaticRegistry::Register(&_ManagerEvents::ResetStatics);
}  // namespace

}  // namespace Assets::QuorvaneStudioBoilerPlate::Managers::Scripts
