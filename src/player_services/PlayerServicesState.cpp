/*
 * Holds the player services' shared state and registers one reset that covers it and three
 * classes' own statics.
 */
#include "player_services/PlayerServicesState.h"

#include "platform/engine/StaticRegistry.h"
#include "player_services/AnalyticsController.h"
#include "player_services/ReviewController.h"
#include "player_services/consent/DetermineGDPR.h"

namespace PlayerServices {

// With constinit, a dynamic initialiser would not compile, so static initialisers elsewhere cannot
// run before this object has its values.
constinit PlayerServicesState playerServicesState;

void ResetPlayerServicesState() {
  AnalyticsController::ResetStatics();
  DetermineGDPR::ResetStatics();
  ReviewController::ResetStatics();
  PlayerServicesState& s = playerServicesState;
  // Forgets the pointers only; the controller objects are not destroyed here.
  s.controllers = {};
  s.events.DailyRewardComplete.Clear();
  s.events.MiningBonusAdWatched.Clear();
  s.events.AccountCreated.Clear();
  s.showReview = true;
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&ResetPlayerServicesState);
}  // namespace

}  // namespace PlayerServices
