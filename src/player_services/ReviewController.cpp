/*
 * Decides whether to ask for a store review and runs the request in two steps, first the request
 * and then the launch from its callback. The conditional path spends the once-per-run flag and
 * moves the saved threshold; RequestReview touches neither.
 */
#include "player_services/ReviewController.h"

#include "core/save/SaveGameController.h"
#include "round/CreditsController.h"

namespace PlayerServices {
namespace {

using Core::SaveGameController;
using Round::CreditsController;

Platform::ReviewService& Manager() {
  if (!ReviewController::reviewManager) {
    ReviewController::reviewManager = std::make_shared<Platform::ReviewService>();
  }
  return *ReviewController::reviewManager;
}

}  // namespace

void ReviewController::ShowPrestigeReview() {
  if (!SaveGameController::savedGame) return;
  const float threshold = SaveGameController::GetPointsTillAskForReview();
  // Checked before the flag, so a scene start at or below the threshold does not use up this run's
  // prompt.
  if (!(CreditsController::CurrentCredits() > static_cast<double>(threshold))) return;
  if (!showReview) return;
  // Cleared before the request goes out, so a failed request still counts as this run's prompt.
  showReview = false;
  SaveGameController::AddPointsTillAskForReview(threshold + threshold);
  GetAndroidReview();
}

void ReviewController::GetAndroidReview() {
  Manager();
  // The callback holds the service weakly: if ResetStatics has released it by the time the answer
  // comes, lock() gives null and nothing is launched.
  std::weak_ptr<Platform::ReviewService> manager = reviewManager;
  reviewManager->RequestReviewFlow([manager](Platform::ReviewFlowRequest request) {
    if (request.errorCode != 0) return;
    if (const auto service = manager.lock()) service->LaunchReviewFlow(request);
  });
}

void ReviewController::RequestReview() { GetAndroidReview(); }

void ReviewController::ResetStatics() {
  showReview = true;
  reviewManager.reset();
}

}  // namespace PlayerServices
