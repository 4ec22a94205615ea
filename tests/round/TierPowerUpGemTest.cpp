/*
 * Tests tier promotion, the power-ups bought with gems, and the gem pickups that appear during a
 * round. The fixtures build on RoundFixture; two of them count raised events, so a test can
 * compare both the saved numbers and how often listeners were told. Long rounds run frame by frame
 * on a map whose radiation lies off the route, with a very high cooling level, so that no meltdown
 * cuts them short. A frame of 1/64 s adds up without rounding, which lets elapsed times be
 * compared for equality.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ControlledRandom.h"
#include "RoundFixture.h"
#include "calculators/UpgradeLines.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "round/GemPickupPrefab.h"
#include "round/GemSpawnController.h"
#include "round/ReactorController.h"
#include "round/RoundUpgrades.h"
#include "round/TierController.h"

namespace RoundTest {
namespace {

using Round::RoundUpgrades;
using Round::RoundUpgradeType;
using Round::TierController;

class TierTest : public RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    gemsChanged = EventsController::GemsChanged.Subscribe([this] { ++gemEvents; });
  }
  int gemEvents = 0;
  Platform::Subscription gemsChanged;
};

TEST_F(TierTest, PromotionNeedsMoreThanTheTiersSecondsInTheHighestTier) {
  struct Case {
    double selected, highest;
    float lastTimePlayed;
    bool promoted;
    double gems;  // paid
  };
  // The closest float above 600. The limit is strict: 600 itself stays in the tier, and the very
  // next float promotes.
  const float justAbove600 = std::nextafter(600.0f, 1000.0f);
  const Case cases[] = {
      {0, 0, 600.0f, false, 0},    {0, 0, justAbove600, true, 50},
      {1, 1, 1200.0f, false, 0},   {1, 1, std::nextafter(1200.0f, 2000.0f), true, 100},
      {0, 1, 100000.0f, false, 0},  // a lower tier never promotes
  };
  for (const Case& c : cases) {
    // Each case gets its own save, because a promotion raises the highest tier and pays gems that
    // the next case would otherwise inherit.
    SaveGameController::savedGame = std::make_shared<SaveGameController::SaveFileModel>();
    SaveGameController::savedGame->CurrentTierSelected = c.selected;
    SaveGameController::savedGame->HighestTier = c.highest;
    SaveGameController::GetStatsModel()->LastTimePlayed = c.lastTimePlayed;
    gemEvents = 0;
    EXPECT_EQ(TierController::CheckNextTier(), c.promoted) << c.lastTimePlayed;
    EXPECT_EQ(SaveGameController::GetHighestTier(), c.highest + (c.promoted ? 1 : 0));
    // A promotion opens the next tier but does not select it.
    EXPECT_EQ(SaveGameController::GetCurrentTierSelected(), c.selected);
    // From the 100 gems of a new save, leaving tier 0 gives 150 and leaving tier 1 gives 200.
    EXPECT_EQ(SaveGameController::GetGems(), 100 + c.gems);
    EXPECT_EQ(gemEvents, c.promoted ? 1 : 0);
  }
}

TEST_F(TierTest, TiersMoveBetweenZeroAndTheHighest) {
  SaveGameController::savedGame->HighestTier = 1;
  EXPECT_TRUE(TierController::AtTierZero());
  EXPECT_FALSE(TierController::MoveToPreviousTier());
  EXPECT_TRUE(TierController::MoveToNextTier());
  EXPECT_EQ(TierController::CurrentTier(), 1.0);
  EXPECT_TRUE(TierController::EligbleForTierReward());
  // Tier 1 is the highest reached, so a second step up is refused and the selection stays at 1 for
  // the checks below.
  EXPECT_FALSE(TierController::MoveToNextTier());
  EXPECT_EQ(TierController::SecondsNeededForNextTier(), 1200.0);
  // With the highest tier at 1 this is the 50 paid for reaching tier 1. The step from 1 to 2 pays
  // 100, as the promotion table shows.
  EXPECT_EQ(TierController::GemsEarnedForTierPromotion(), 50.0);
  EXPECT_TRUE(TierController::MoveToPreviousTier());
  EXPECT_EQ(TierController::CurrentTier(), 0.0);
}

TEST_F(TierTest, ARoundOfExactlySixHundredSecondsDoesNotPromoteOneFrameMoreDoes) {
  // A worker that outcools the reactor and never sees radiation keeps the round going.
  Build(SafeMap());
  // Set after Build, which replaces the save and would drop the level.
  SaveGameController::GetCreditUpgrades()->CoolingLevel = 5000;
  // The first run lasts 38400 frames, exactly 600 s, and does not promote. The second lasts one
  // frame more, 600.015625 s, and does.
  for (int extra : {0, 1}) {
    round->StartRound();
    Frames(600 * 64 + extra);
    ASSERT_TRUE(Round::RoundController::roundInProgress);
    // The float sum stays exact: 38401 sixty-fourths need 16 bits, and a float holds 24.
    EXPECT_EQ(round->timePlayed, 600.0f + extra * float(kFrame));
    round->EndRound();
    // The recorder counts over both runs, so it reads 0 after the first and 1 after the second,
    // the same as `extra`.
    EXPECT_EQ(screens->tierPromotionsShown, extra);
  }
  EXPECT_EQ(SaveGameController::GetHighestTier(), 1.0);
  EXPECT_EQ(SaveGameController::GetGems(), 150.0);
}

class PowerUpTest : public RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    purchased = EventsController::GemPowerupPurchased.Subscribe([this] { ++powerupEvents; });
    revived = EventsController::ReviveEvent.Subscribe([this] { ++reviveEvents; });
  }
  int powerupEvents = 0;
  int reviveEvents = 0;
  Platform::Subscription purchased;
  Platform::Subscription revived;
};

TEST_F(PowerUpTest, EachPowerUpTakesItsPriceOrNothing) {
  struct Case {
    RoundUpgradeType type;
    double price;
    int powerupEvents, reviveEvents;
  };
  const Case cases[] = {{RoundUpgradeType::RegenUpgrade, 1, 1, 0},
                        {RoundUpgradeType::CoolingUpgrade, 1, 1, 0},
                        {RoundUpgradeType::HeatUpgrade, 2, 0, 0},
                        {RoundUpgradeType::Revive, 3, 0, 1}};
  round->StartRound();
  for (const Case& c : cases) {
    for (bool enough : {false, true}) {
      RoundUpgrades::Reset();
      powerupEvents = reviveEvents = 0;
      // One gem short for the refused pass, the exact price for the accepted one. A refusal must
      // leave the balance, the events and the temperature as they were.
      SaveGameController::savedGame->Gems = enough ? c.price : c.price - 1;
      Round::ReactorController::CurrentTemperature = 10;
      EXPECT_EQ(RoundUpgrades::BuyUpgrade(c.type), enough) << int(c.type);
      EXPECT_EQ(SaveGameController::GetGems(), enough ? 0 : c.price - 1);
      EXPECT_EQ(powerupEvents, enough ? c.powerupEvents : 0);
      EXPECT_EQ(reviveEvents, enough ? c.reviveEvents : 0);
      EXPECT_EQ(Round::ReactorController::Temperature(),
                enough && c.type == RoundUpgradeType::HeatUpgrade ? 5.0 : 10.0);
    }
  }
  // The loop's last pass bought Revive with enough gems and no Reset followed, so the flag is
  // still up.
  EXPECT_TRUE(RoundUpgrades::ReviveUgpradeActive());
  EXPECT_EQ(RoundUpgrades::BuyUpgrade(static_cast<RoundUpgradeType>(7)), false);

  RoundUpgrades::Reset();
  // Ten gems pay for cooling (1) and heat (2). The 7 left are compared at the end of the test.
  SaveGameController::savedGame->Gems = 10;
  EXPECT_TRUE(RoundUpgrades::BuyUpgrade(RoundUpgradeType::CoolingUpgrade));
  EXPECT_EQ(RoundUpgrades::CoolingEffect(), 1.2f);
  // The heat power-up moves the temperature down, not towards zero: halving -10 would give -5.
  Round::ReactorController::CurrentTemperature = -10;
  EXPECT_TRUE(RoundUpgrades::BuyUpgrade(RoundUpgradeType::HeatUpgrade));
  EXPECT_EQ(Round::ReactorController::Temperature(), -15.0);  // further below zero
  // The end of the round takes back the bought effects, so cooling returns to a factor of 1.
  round->EndRound();
  EXPECT_EQ(RoundUpgrades::CoolingEffect(), 1.0f);
  EXPECT_FALSE(RoundUpgrades::heatUgpradeEnabled);

  // Nothing can be bought once the round is over.
  for (auto type : {RoundUpgradeType::RegenUpgrade, RoundUpgradeType::CoolingUpgrade,
                    RoundUpgradeType::HeatUpgrade, RoundUpgradeType::Revive}) {
    // The 7 gems left cover even the dearest power-up, which costs 3, so these refusals come from
    // the round being over and not from the price.
    EXPECT_FALSE(RoundUpgrades::BuyUpgrade(type));
  }
  EXPECT_EQ(SaveGameController::GetGems(), 7.0);
  EXPECT_EQ(RoundUpgrades::CoolingEffect(), 1.0f);
}

class GemSpawnerTest : public RoundFixture {
 protected:
  void SetUp() override {
    Build(SafeMap());
    SaveGameController::GetCreditUpgrades()->CoolingLevel = 5000;  // no meltdown
    // Installing hands the generator over; the returned pointer is kept to script the draws and to
    // read the ranges that were asked for. It comes after Build, which seeds the random source.
    random = Platform::Random::Install(std::make_unique<ControlledRandom>());
    spawner = objects.gemSpawner;
  }
  // Pickups are created as children of the pickup area, so its child count tells how many were
  // spawned.
  std::size_t Pickups() const { return objects.pickupArea->gameObject()->childCount(); }

  ControlledRandom* random = nullptr;
  Round::GemSpawnController* spawner = nullptr;
};

TEST_F(GemSpawnerTest, DrawsEveryTwoHundredSecondsOfUnscaledRoundTime) {
  EXPECT_EQ(spawner->spawnTimeRemaining, 200.0f);
  Frames(64 * 10);  // no round: stands still
  EXPECT_EQ(spawner->spawnTimeRemaining, 200.0f);

  round->StartRound();
  Platform::Time::SetTimeScale(0.25f);  // unscaled time: the same pace
  // The draws in order: a chance that succeeds, x, y, then a chance of exactly 0.3, which fails
  // because the comparison is strict.
  random->floats = {0.29f, 1.5f, -0.5f, 0.3f};
  Frames(200 * 64);
  // 12800 frames bring the countdown to exactly 0, and that is not yet a draw; it must fall below.
  EXPECT_EQ(spawner->spawnTimeRemaining, 0.0f);
  EXPECT_EQ(Pickups(), 0u);
  Frames(1);  // below 0: draw 0.29 < 0.3, then x and y
  ASSERT_EQ(Pickups(), 1u);
  Platform::GameObject* pickup = objects.pickupArea->gameObject()->child(0);
  EXPECT_EQ(pickup->transform()->position(), (Platform::Vector2{1.5f, -0.5f}));
  EXPECT_EQ(pickup->GetComponent<Round::GemPickupPrefab>()->gemsToCollect, 2);
  // The countdown restarts at the full 200 and does not carry over the 1/64 s by which it had
  // passed zero.
  EXPECT_EQ(spawner->spawnTimeRemaining, 200.0f);

  // Paused, or between rounds, it stands still; the countdown carries over.
  round->PauseRound();
  Frames(64);
  EXPECT_EQ(spawner->spawnTimeRemaining, 200.0f);
  round->UnpauseRound();
  Frames(100 * 64);
  round->EndRound();
  Frames(64 * 200);
  // Only the 100 s played between the pause and the end of the round were counted.
  EXPECT_EQ(spawner->spawnTimeRemaining, 100.0f);
  round->StartRound();
  Frames(100 * 64 + 1);  // draw 0.3: no pickup
  EXPECT_EQ(Pickups(), 1u);
  // All four values are used up: a failed chance asks for no position.
  EXPECT_EQ(random->floats.size(), 0u);

  // Collecting pays its gems.
  pickup->GetComponent<Round::GemPickupPrefab>()->Collect();
  EXPECT_EQ(SaveGameController::GetGems(), 102.0);
  EXPECT_FALSE(pickup->activeSelf());
}

TEST_F(GemSpawnerTest, PointsAreDrawnInTheAreasWorldBoundsXFirst) {
  // The area is 4 by 2 around the map's origin. Moved by (10, 20) it spans x from 8 to 12 and y
  // from 19 to 21, so bounds taken in local space would show up here.
  map->transform()->localPosition = {10, 20};
  spawner->GetPoint();
  ASSERT_EQ(random->floatRanges.size(), 2u);
  EXPECT_EQ(random->floatRanges[0], (std::pair<float, float>{8, 12}));
  EXPECT_EQ(random->floatRanges[1], (std::pair<float, float>{19, 21}));
}

}  // namespace
}  // namespace RoundTest
