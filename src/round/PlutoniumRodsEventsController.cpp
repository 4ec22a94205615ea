#include "round/PlutoniumRodsEventsController.h"

#include "platform/engine/StaticRegistry.h"

namespace Round {

constinit PlutoniumRodsEventsController::GameEvent PlutoniumRodsEventsController::RodsSold;
constinit PlutoniumRodsEventsController::GameEvent
    PlutoniumRodsEventsController::ElectricityChanged;

void PlutoniumRodsEventsController::ResetStatics() {
  RodsSold.Clear();
  ElectricityChanged.Clear();
}

namespace {
const bool registered =
    Platform::StaticRegistry::Register(&PlutoniumRodsEventsController::ResetStatics);
}  // namespace

}  // namespace Round
