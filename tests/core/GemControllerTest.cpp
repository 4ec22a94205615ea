/*
 * Checks the static gem wallet through SaveGameController::savedGame, which the calls read and
 * change, and through the GemsChanged event. Before each test the fixture installs a new save
 * holding 10 gems and subscribes a handler that counts events and reads the balance while the
 * event is being raised. The tests then compare return value, balance and event count, so a
 * refused call must leave both balance and count untouched.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/events/EventsController.h"
#include "core/gems/GemController.h"
#include "core/save/SaveGameController.h"

namespace {

using Core::EventsController;
using Core::GemController;
using Core::SaveFileModel;
using Core::SaveGameController;

class GemControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveGameController::savedGame = std::make_shared<SaveFileModel>();
    SaveGameController::savedGame->Gems = 10;
    subscription = EventsController::GemsChanged.Subscribe([this] {
      ++events;
      gemsSeenByHandler = GemController::CurrentGems();
    });
  }
  void TearDown() override { SaveGameController::savedGame.reset(); }

  int events = 0;
  // Starts at a balance no test reaches, so a handler that never ran cannot pass as one that saw
  // 0.
  double gemsSeenByHandler = -1;
  Platform::Subscription subscription;
};

TEST_F(GemControllerTest, TakeChecksFirstAndRaisesOnceAfterTheChange) {
  EXPECT_FALSE(GemController::TakeFromGems(10.5));
  EXPECT_EQ(GemController::CurrentGems(), 10);
  EXPECT_EQ(events, 0);

  EXPECT_TRUE(GemController::CanTakeFromGems(10));
  EXPECT_TRUE(GemController::TakeFromGems(10));
  EXPECT_EQ(GemController::CurrentGems(), 0);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(gemsSeenByHandler, 0);  // the wallet changes before the event
}

TEST_F(GemControllerTest, AddRaisesOnceEvenForZero) {
  EXPECT_TRUE(GemController::AddToGems(2.5));
  EXPECT_EQ(GemController::CurrentGems(), 12.5);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(gemsSeenByHandler, 12.5);
  EXPECT_TRUE(GemController::AddToGems(0));
  EXPECT_EQ(events, 2);
}

TEST_F(GemControllerTest, BadAmountsAreRefused) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // NaN compares false with everything, so a range check must be written to reject it rather than
  // merely fail to catch it.
  const double bad[] = {-1, -kInf, kInf, std::numeric_limits<double>::quiet_NaN()};
  for (double amount : bad) {
    EXPECT_FALSE(GemController::CanTakeFromGems(amount)) << amount;
    EXPECT_FALSE(GemController::TakeFromGems(amount)) << amount;
    EXPECT_FALSE(GemController::AddToGems(amount)) << amount;
  }
  EXPECT_EQ(GemController::CurrentGems(), 10);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(GemController::DailyGemReward, 25.0f);
}

}  // namespace
