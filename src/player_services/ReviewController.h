#pragma once

#include <memory>

#include "core/shell/IReviewPrompt.h"
#include "platform/services/ReviewService.h"
#include "player_services/PlayerServicesState.h"

namespace PlayerServices {

// The store's review prompt: offered at most once per process, when a main scene
// starts with the credits above the saved threshold, which then doubles.
class ReviewController final : public Core::IReviewPrompt {
 public:
  // True when the process starts; false once the prompt was asked.
  static inline bool& showReview = playerServicesState.showReview;
  // The store review service's client; a stand-in is made on first use when the
  // app has set none.
  static inline std::shared_ptr<Platform::ReviewService> reviewManager;

  void ShowPrestigeReview() override;
  // Requests a review flow and, when the request succeeds, launches it; the
  // outcome is not looked at.
  static void GetAndroidReview();
  // GetAndroidReview without any condition.
  static void RequestReview();

  static void ResetStatics();
};

}  // namespace PlayerServices
