/*
 * Drives single workers through the engine's frame loop and checks how they walk, deliver, take
 * damage, dodge, boost, revive and return from the pool. The tests spawn workers without starting
 * a round, so heat moves only when a delivery takes from it. Chance rolls go through a
 * ControlledRandom, which lets a roll succeed only where a test queues a 0. Many checks count
 * frames of 1/64 s, a step that floats hold exactly, so timers can be compared at exactly zero.
 * The radiation tests at the end swap in a map with two overlapping areas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlledRandom.h"
#include "RoundFixture.h"
#include "calculators/BaseCalculations.h"
#include "calculators/UpgradeLines.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "round/MoneyController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"

namespace RoundTest {
namespace {

using Platform::Vector2;
using ::testing::ElementsAre;

class PersonnelTest : public RoundFixture {
 protected:
  void SetUp() override {
    RoundFixture::SetUp();
    // Install takes ownership of the source; the raw pointer kept here lets a test queue draws and
    // count them while the source stays installed.
    random = Platform::Random::Install(std::make_unique<ControlledRandom>());
    deaths = EventsController::PersonnelDied.Subscribe([this] { ++died; });
  }
  // A worker on route 0 outside any round (the reactor does not grow).
  PersonnelPrefab* Spawn() {
    round->SpawnNewPersonnel();
    return round->spawnedPersonnel.back();
  }
  static double Heat() { return Round::ReactorController::Temperature(); }

  ControlledRandom* random = nullptr;
  int died = 0;
  // Kept as a member because the handler captures this and has to go on counting for the whole
  // test.
  Platform::Subscription deaths;
};

TEST_F(PersonnelTest, WalksFirstPickupThenDeliversAtTheDropOffOnEveryCycle) {
  PersonnelPrefab* w = Spawn();
  EXPECT_EQ(w->destination, (Vector2{0, -1}));
  EXPECT_EQ(w->animator->currentState(), "RunLeft");
  EXPECT_EQ(w->animator->GetFloat("RunSpeed"), 3.0f / 5.0f);
  EXPECT_EQ(w->healthBarMaxValue, 10.0f);
  EXPECT_EQ(w->healthBarValue, 10.0f);

  std::vector<std::string> legs;  // "<destination y>:<animation>:<heat>"
  Vector2 last = w->destination;
  // Eight seconds of frames; only a changed destination is recorded, so each entry in legs is one
  // turn.
  for (int i = 0; i < 64 * 8; ++i) {
    Frames(1);
    if (w->destination == last) continue;
    last = w->destination;
    // The heat is read after the turn, so a delivery already shows in the entry for the leg that
    // follows it. With no upgrades a delivery cools by 1.
    legs.push_back(std::to_string(int(last.y)) + ":" + w->animator->currentState() + ":" +
                   std::to_string(int(Heat())));
  }
  // FirstPickup -> drop-off (no delivery) -> supply (delivered) -> drop-off -> ...
  ASSERT_GE(legs.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(legs.begin(), legs.begin() + 4),
              ElementsAre("2:RunUp:0", "-2:RunDown:-1", "2:RunUp:-1", "-2:RunDown:-2"));
  // Integer division drops an unfinished cycle: 5 turns hold 2 deliveries, so the heat is -2.
  EXPECT_EQ(Heat(), -static_cast<double>(legs.size() / 2));  // every second turn delivered
}

TEST_F(PersonnelTest, ArrivalIsWithinASquaredDistanceOfOneTenth) {
  PersonnelPrefab* w = Spawn();
  w->alive = false;  // park it and place it by hand
  // The two gaps straddle the limit: 0.31 squared is 0.0961, within 0.1, and 0.32 squared is
  // 0.1024, outside it.
  for (float gap : {0.31f, 0.32f}) {
    w->transform()->SetPosition({0, -1 + gap});
    w->destination = {0, -1};
    w->targetReactor = true;
    w->alive = true;
    Platform::Time::SetTimeScale(0.0f);  // no step: only the arrival test moves on
    Frames(2);
    Platform::Time::SetTimeScale(1.0f);
    // Arriving at the pickup shows only as a new destination, so a changed target stands for
    // arrival.
    const bool arrived = w->destination != Vector2{0, -1};
    EXPECT_EQ(arrived, gap == 0.31f) << gap;
    w->alive = false;
  }
}

TEST_F(PersonnelTest, ACriticalDeliveryMultipliesTheCooling) {
  SaveGameController::GetCreditUpgrades()->CriticalCoolingAmount = 10;
  PersonnelPrefab* w = Spawn();
  // Standing on its destination while carrying, the worker delivers in the very next frame.
  w->transform()->SetPosition({0, 2});
  w->destination = {0, 2};
  w->targetReactor = false;
  // With a single 0 queued, the critical roll has to be the first draw of the frame; later rolls
  // fall back to 99 and fail.
  random->ints = {0};  // the delivery's critical roll succeeds
  Frames(1);
  const float expected = Calculators::PersonnelCoolingCalculator::TotalCooling() *
                         Calculators::CriticalCoolingAmountCalculator::CriticalAmount();
  EXPECT_EQ(Heat(), -static_cast<double>(expected));
  // Rules out a pass without a critical: a plain delivery cools by exactly 1.
  EXPECT_GT(expected, 1.0f);
}

TEST_F(PersonnelTest, DamageKillsOnlyBelowZeroAndOnce) {
  SaveGameController::GetCreditUpgrades()->DefenseLevel = 50;  // armor 10
  PersonnelPrefab* w = Spawn();
  const float reduction = Calculators::BaseCalculations::GetArmorReduction(w->GetArmor());
  w->TakeDamage(5.0f);
  EXPECT_EQ(w->remainingHealth, 10.0f - reduction * 5.0f);
  w->remainingHealth = 0.0f;
  // Zero damage still runs the death check, which is how a health of exactly 0 gets tested.
  w->TakeDamage(0.0f);
  EXPECT_TRUE(w->alive);  // exactly 0 still lives
  w->TakeDamage(0.001f);
  EXPECT_FALSE(w->alive);
  EXPECT_EQ(w->animator->currentState(), "Dead");
  // A hit on a dead worker must not raise PersonnelDied again; the count below stays at 1.
  w->TakeDamage(1.0f);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(w->healthBarValue, w->remainingHealth);
}

TEST_F(PersonnelTest, DodgeIsRolledOnDamageOnceTheCooldownRanOut) {
  PersonnelPrefab* w = Spawn();
  EXPECT_EQ(random->intDraws, 0u);  // the setup's zero damage rolls nothing
  Frames(1);                        // cooldown below 0 now; the boost roll failed
  const std::size_t before = random->intDraws;
  random->ints = {0};
  w->TakeDamage(3.0f);
  EXPECT_EQ(random->intDraws, before + 1);
  EXPECT_TRUE(w->dodgeDamageActive);
  EXPECT_TRUE(w->dodgeImageVisible);
  EXPECT_EQ(w->remainingHealth, 10.0f);  // ignored
  EXPECT_EQ(w->dodgeDamageCooldown, Calculators::DodgeCoolDownCalculator::DodgeCooldown());

  // The dodge lasts DodgeTime of game time; its cooldown stands still meanwhile.
  const int dodgeFrames = int(Calculators::DodgeTimeCalculator::DodgeTime() * 64);
  // The dodge ends only once its time is below 0, so after these frames it is still on and takes
  // one more frame to stop.
  Frames(dodgeFrames);
  EXPECT_TRUE(w->dodgeDamageActive);  // exactly 0 left
  EXPECT_EQ(w->dodgeDamageCooldown, Calculators::DodgeCoolDownCalculator::DodgeCooldown());
  Frames(1);
  EXPECT_FALSE(w->dodgeDamageActive);
  EXPECT_FALSE(w->dodgeImageVisible);
  random->ints = {0};   // a roll now would dodge
  w->TakeDamage(3.0f);  // cooldown still running: no roll, full damage
  EXPECT_FALSE(w->dodgeDamageActive);
  // 10 - 3 = 7: without defense levels the armor takes nothing off the damage.
  EXPECT_EQ(w->remainingHealth, 7.0f);
}

TEST_F(PersonnelTest, ABoostIsRolledInTheFirstFrameAndDoublesTheSpeedForItsTime) {
  PersonnelPrefab* w = Spawn();
  const float speed = w->GetSpeed();
  random->ints = {0};
  Frames(1);
  EXPECT_TRUE(w->speedBoostActive);
  EXPECT_TRUE(w->speedBoostImageVisible);
  EXPECT_TRUE(w->speedBoost->isPlaying());
  EXPECT_EQ(w->GetSpeed(), 2.0f * speed);
  EXPECT_EQ(w->speedBoostCooldown, Calculators::SpeedBoostCoolDownCalculator::SpeedCooldown());
  // The frame that rolled the boost does not use up any of its time, so 64 further frames are
  // needed to reach 0.
  Frames(64);  // SpeedTime 1 s: exactly 0 left
  EXPECT_TRUE(w->speedBoostActive);
  Frames(1);
  EXPECT_FALSE(w->speedBoostActive);
  EXPECT_FALSE(w->speedBoostImageVisible);
  EXPECT_FALSE(w->speedBoost->isPlaying());
  EXPECT_EQ(w->GetSpeed(), speed);
}

TEST_F(PersonnelTest, ReviveRestoresHealthAndTurnsWithoutFlipping) {
  PersonnelPrefab* toReactor = Spawn();
  PersonnelPrefab* toSupply = Spawn();
  toReactor->targetReactor = false;  // carrying a delivery to the drop-off
  toReactor->destination = {0, 2};
  toSupply->targetReactor = true;  // walking to a pickup point
  toSupply->destination = {1, -2};
  toReactor->TakeDamage(100);
  toSupply->RoundOver();  // lost at a meltdown
  EXPECT_EQ(toSupply->animator->currentState(), "Lose");
  ASSERT_FALSE(toReactor->alive);

  // Revive swaps the destination to the other end of the route but leaves targetReactor alone. The
  // flag decides what happens on arrival, so the two disagree on purpose until the next turn.
  EventsController::FireReviveEvent();
  for (PersonnelPrefab* w : {toReactor, toSupply}) {
    EXPECT_TRUE(w->alive);
    EXPECT_EQ(w->remainingHealth, 10.0f);
    EXPECT_EQ(w->healthBarValue, 10.0f);
  }
  EXPECT_EQ(toReactor->destination, (Vector2{0, -2}));  // turned to the supply point
  EXPECT_FALSE(toReactor->targetReactor);               // delivers when it gets there
  EXPECT_EQ(toSupply->destination, (Vector2{1, 2}));    // turned to the drop-off
  EXPECT_TRUE(toSupply->targetReactor);                 // arrives without delivering
  EXPECT_EQ(toSupply->animator->currentState(), "RunUp");
}

TEST_F(PersonnelTest, AHealthLevelHealsLivingWorkersOnly) {
  PersonnelPrefab* living = Spawn();
  PersonnelPrefab* dead = Spawn();
  dead->TakeDamage(100);
  const float deadHealth = dead->remainingHealth;
  // Fired without buying a level, so the maximum stays at 10 and the living worker's health goes
  // above it.
  EventsController::FireHealthIncreased();
  EXPECT_EQ(living->remainingHealth,
            10.0f + Calculators::PersonnelHealthCalculator::EffectPerLevel);
  EXPECT_EQ(dead->remainingHealth, deadHealth);
}

// Buys one Health level with cash from its own frame step, as a held buy button does.
class HeldHealthButton : public Platform::Behaviour {
 public:
  bool bought = false;
  void Update() override {
    // A failed purchase leaves bought false, so the button tries again each frame until there is
    // cash.
    if (!bought) bought = Calculators::PersonnelHealthCalculator::BuyNextLevel();
  }
};

TEST_F(PersonnelTest, ALevelBoughtDuringTheFrameStepsReachesEveryWorkerInThatFrame) {
  PersonnelPrefab* before = Spawn();  // steps before the button does
  auto* button = Platform::GameObject::Create("Hold")->AddComponent<HeldHealthButton>();
  PersonnelPrefab* after = Spawn();
  // The button finds no cash in this frame; the purchase has to fall in the next one, after both
  // healths are lowered.
  Frames(1);
  before->remainingHealth = 5.0f;  // below the maximum: each step reads it
  after->remainingHealth = 5.0f;
  Round::MoneyController::CurrentMoney = 1e6;
  Frames(1);
  ASSERT_TRUE(button->bought);
  const float health = Calculators::PersonnelHealthCalculator::TotalHealth();
  ASSERT_EQ(health, 11.0f);
  // One level adds 1: the maximum goes from 10 to 11 and the health from 5 to 6. The first worker
  // has already stepped when the level is bought, so its bar must be updated after its own step.
  for (PersonnelPrefab* w : {before, after}) {
    EXPECT_EQ(w->healthBarMaxValue, health);
    EXPECT_EQ(w->remainingHealth, 6.0f);
  }
}

TEST_F(PersonnelTest, APooledWorkerStartsWithoutOldDodgeOrBoost) {
  PersonnelPrefab* w = Spawn();
  w->speedBoostActive = true;
  w->speedBoostActiveTime = 5;
  w->speedBoostCooldown = 3;
  w->dodgeDamageActive = true;
  w->dodgeDamageActiveTime = 5;
  w->dodgeDamageCooldown = 3;
  round->DespawnPersonnel();
  PersonnelPrefab* again = Spawn();
  // Without this check a newly created worker would pass everything below without testing the
  // reset.
  ASSERT_EQ(again, w);  // the pool gave the same worker back
  EXPECT_FALSE(again->speedBoostActive);
  EXPECT_FALSE(again->dodgeDamageActive);
  EXPECT_EQ(again->speedBoostActiveTime, 0.0f);
  EXPECT_EQ(again->speedBoostCooldown, 0.0f);
  EXPECT_EQ(again->dodgeDamageActiveTime, 0.0f);
  EXPECT_EQ(again->dodgeDamageCooldown, 0.0f);
  EXPECT_FALSE(again->speedBoostImageVisible);
  EXPECT_FALSE(again->dodgeImageVisible);
}

class PersonnelRadiationTest : public PersonnelTest {
 protected:
  // Two overlapping areas over the whole route of worker 0.
  void SetUp() override {
    // Builds its own map instead of calling PersonnelTest::SetUp, so PersonnelDied is not
    // subscribed here and died stays 0.
    Build(Round::RoundContent::Parse(R"({
      "spawnPoint": [0, 0], "reactor": [0, 3],
      "routes": [{"FirstPickup": [0, -1], "SupplyPickup": [0, -2], "ReactorDropoff": [0, 2]}],
      "radiationAreas": [{"name": "A", "box": {"center": [0, 0], "size": [4, 6]}},
                         {"name": "B", "circle": {"center": [0, 0], "radius": 3}}],
      "pickupArea": {"center": [0, 0], "size": [4, 2]}
    })"));
    random = Platform::Random::Install(std::make_unique<ControlledRandom>());
  }
};

TEST_F(PersonnelRadiationTest, EachOverlappingAreaDamagesByTheTimeStepAndPauseStopsIt) {
  struct Case {
    float gameSpeed;
    bool paused;
  };
  for (const Case c : {Case{1.0f, false}, Case{1.5f, false}, Case{1.0f, true}}) {
    SaveGameController::SetSpeedUpTime(c.gameSpeed);
    PersonnelPrefab* w = Spawn();
    Frames(1);  // the physics step sees it from the next frame
    round->roundPaused = c.paused;
    Round::RadiationController::currentRadiation = 2.0;
    const float before = w->remainingHealth;
    Frames(1);
    const float step = static_cast<float>(kFrame) * c.gameSpeed * 2.0f;
    // Subtracted once per area, in two steps, to match the float rounding of two separate hits. At
    // speed 1 a hit is 1/64 x 2 = 0.03125, so a health of 10 drops to 9.9375; at speed 1.5 it
    // drops to 9.90625.
    const float expected = c.paused ? before : (before - step) - step;
    EXPECT_EQ(w->remainingHealth, expected) << c.gameSpeed << c.paused;
    // Pause outlives the worker, so it is cleared before the next case spawns its own.
    round->roundPaused = false;
    round->DespawnPersonnel();
  }
}

TEST_F(PersonnelRadiationTest, PauseFreezesWalkingAndTimers) {
  PersonnelPrefab* w = Spawn();
  Frames(1);
  round->PauseRound();
  const Vector2 at = w->transform()->position();
  const float boostCooldown = w->speedBoostCooldown;
  const float dodgeCooldown = w->dodgeDamageCooldown;
  // Below the maximum and with regeneration bought, so a step that ran despite the pause would
  // change the health.
  w->remainingHealth = 5.0f;
  SaveGameController::GetCreditUpgrades()->HealthRegenLevel = 100;
  Frames(10);
  EXPECT_EQ(w->transform()->position(), at);
  EXPECT_EQ(w->speedBoostCooldown, boostCooldown);
  EXPECT_EQ(w->dodgeDamageCooldown, dodgeCooldown);
  EXPECT_EQ(w->remainingHealth, 5.0f);
  round->UnpauseRound();
  Frames(1);
  // Shows that the pause held the worker still, not that it had nowhere to go.
  EXPECT_NE(w->transform()->position(), at);
}

}  // namespace
}  // namespace RoundTest
