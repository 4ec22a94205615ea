/*
 * Clears both rods events; a handler must subscribe again afterwards to hear later raises.
 */
#include "round/PlutoniumRodsEventsController.h"

namespace Round {

void PlutoniumRodsEventsController::ResetStatics() {
  RodsSold.Clear();
  ElectricityChanged.Clear();
}

}  // namespace Round
