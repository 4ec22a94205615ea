#include <gtest/gtest.h>

#include <memory>

#include "core/models/SaveFileModel.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/ReviewService.h"
#include "player_services/ReviewController.h"

namespace PlayerServicesTests {
namespace {

using Core::SaveFileModel;
using Core::SaveGameController;
using PlayerServices::ReviewController;

class ReviewControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::StaticRegistry::ResetAll();
    SaveGameController::savedGame = std::make_shared<SaveFileModel>();
  }
  void TearDown() override { Platform::StaticRegistry::ResetAll(); }

  // One main-scene start with these credits, the review service's answer delivered.
  void StartMainScene(double credits) {
    SaveGameController::savedGame->Credits = credits;
    ReviewController().ShowPrestigeReview();
    Platform::MainThreadQueue::Drain();
  }
};

// Each row is one process: the main-scene starts with their credits, and what the
// store was asked and the threshold saved after them. The prompt is asked at most
// once per process, only with the credits strictly above the threshold, which it
// doubles.
TEST_F(ReviewControllerTest, ThePromptIsAskedOnceAboveTheThresholdAndDoublesIt) {
  struct Case {
    const char* what;
    float threshold;
    std::vector<double> starts;
    int launches;
    float thresholdAfter;
  };
  const Case cases[] = {
      {"above: asked, doubled; a reload asks nothing", 100, {150, 1e9}, 1, 200},
      {"equal: nothing", 100, {100}, 0, 100},
      {"below, then above at a reload", 100, {50, 150}, 1, 200},
      {"a later launch asks at the doubled threshold", 200, {150, 250}, 1, 400},
  };
  for (const Case& c : cases) {
    Platform::StaticRegistry::ResetAll();  // a new process
    SaveGameController::savedGame = std::make_shared<SaveFileModel>();
    SaveGameController::AddPointsTillAskForReview(c.threshold);
    ReviewController::reviewManager = std::make_shared<Platform::ReviewService>();
    for (const double credits : c.starts) StartMainScene(credits);
    EXPECT_EQ(ReviewController::reviewManager->launches(), c.launches) << c.what;
    EXPECT_EQ(ReviewController::reviewManager->requests(), c.launches) << c.what;
    EXPECT_EQ(SaveGameController::GetPointsTillAskForReview(), c.thresholdAfter) << c.what;
  }
}

// A review request that fails launches nothing; the threshold is doubled all the
// same and the process asks no more.
TEST_F(ReviewControllerTest, AFailedRequestIsIgnored) {
  ReviewController::reviewManager = std::make_shared<Platform::ReviewService>(-100);
  StartMainScene(150);
  StartMainScene(500);
  EXPECT_EQ(ReviewController::reviewManager->requests(), 1);
  EXPECT_EQ(ReviewController::reviewManager->launches(), 0);
  EXPECT_EQ(SaveGameController::GetPointsTillAskForReview(), 200.0f);

  ReviewController::RequestReview();  // asks whatever the credits
  Platform::MainThreadQueue::Drain();
  EXPECT_EQ(ReviewController::reviewManager->requests(), 2);
}

}  // namespace
}  // namespace PlayerServicesTests
