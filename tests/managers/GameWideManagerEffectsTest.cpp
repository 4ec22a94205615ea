/*
 * Checks the static effect values behind the manager cards: all start at zero, SetBases gives
 * multipliers one and extras zero, and AddAbilityEffect then adds to the value of its kind.
 */
#include <gtest/gtest.h>

#include "managers/GameWideManagerEffects.h"

namespace {

using Core::AbilityType;
using Managers::GameWideManagerEffects;

TEST(GameWideManagerEffectsTest, ZeroUntilTheBasesAreSetThenMultipliersOneAndExtrasZero) {
  // Needs the reset of the statics before each test: a multiplier left at one by an earlier
  // SetBases would fail here.
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 0.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusMaxHeat, 0.0f);
  GameWideManagerEffects::SetBases();
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.0f);
  EXPECT_EQ(GameWideManagerEffects::SpeedTime, 1.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusArmor, 0.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusMaxHeat, 0.0f);
}

TEST(GameWideManagerEffectsTest, AbilityEffectsAddToTheirKindOnly) {
  GameWideManagerEffects::SetBases();
  GameWideManagerEffects::AddAbilityEffect(AbilityType::IncreaseArmorPercent, 0.2f);
  GameWideManagerEffects::AddAbilityEffect(AbilityType::IncreaseArmorPercent, 0.3f);
  GameWideManagerEffects::AddAbilityEffect(AbilityType::PlusSpeed, 2.5f);
  // NONE and 19, one past the last kind, 18, must leave the checked values alone.
  GameWideManagerEffects::AddAbilityEffect(AbilityType::NONE, 7);
  GameWideManagerEffects::AddAbilityEffect(static_cast<AbilityType>(19), 7);
  // Shares of one kind are summed, not multiplied: 1 + 0.2 + 0.3 is 1.5, while 1.2 x 1.3 would be
  // 1.56.
  EXPECT_EQ(GameWideManagerEffects::ArmorPercent, 1.5f);
  EXPECT_EQ(GameWideManagerEffects::PlusSpeed, 2.5f);
  EXPECT_EQ(GameWideManagerEffects::HealthPercent, 1.0f);
  EXPECT_EQ(GameWideManagerEffects::PlusArmor, 0.0f);
}

}  // namespace
