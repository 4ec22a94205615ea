/*
 * Checks the random source behind the static Random calls: repeatable sequences, the exact ends of
 * its ranges, and a scripted replacement for tests. Random forwards to one installed source, which
 * InitState, Install and a reset of the statics all affect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "platform/engine/StaticRegistry.h"

namespace {

using Platform::Random;
using Platform::ScriptedRandom;
using Platform::XoshiroRandom;

TEST(RandomTest, AFixedSeedGivesAFixedSequence) {
  // Reference values of xoshiro256** seeded through splitmix64 with seed 0.
  XoshiroRandom generator(0);
  EXPECT_EQ(generator.Next(), 0x99EC5F36CB75F2B4ull);
  EXPECT_EQ(generator.Next(), 0xBF6E1F784956452Aull);

  Random::InitState(12345);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
  Random::InitState(12345);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);
}

TEST(RandomTest, FloatDrawsReachBothEnds) {
  EXPECT_EQ(XoshiroRandom::UnitFloat(0), 0.0f);
  EXPECT_EQ(XoshiroRandom::UnitFloat(~0ull), 1.0f);
  // The top 24 bits alone are enough to reach 1.0, and one step less there stays below it.
  EXPECT_EQ(XoshiroRandom::UnitFloat(0xFFFFFFull << 40), 1.0f);
  EXPECT_LT(XoshiroRandom::UnitFloat(0xFFFFFEull << 40), 1.0f);
  XoshiroRandom generator(7);
  for (int i = 0; i < 10000; ++i) {
    const float v = generator.Range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
  }
}

TEST(RandomTest, IntDrawsExcludeTheUpperEndAndCoverTheRest) {
  XoshiroRandom generator(3);
  std::vector<int> counts(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int v = generator.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    // Adding 2 shifts the values -2 to 2 onto the indexes 0 to 4.
    ++counts[v + 2];
  }
  // An even spread gives about 1000 draws per value. The seed is fixed, so the counts are the same
  // on every run.
  for (int c : counts) EXPECT_GT(c, 800);
  EXPECT_EQ(generator.Range(4, 4), 4);
  for (int i = 0; i < 100; ++i) {
    const int v = generator.Range(3, 0);  // reversed: (0, 3]
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
  }
}

TEST(RandomTest, ScriptedSourceReturnsItsDrawsAndRefusesOutOfRange) {
  // Random takes ownership of the source; the returned pointer serves only to read the recorded
  // calls.
  auto* scripted =
      Random::Install(std::make_unique<ScriptedRandom>(std::vector<double>{0.5, 57, 1.0, 100}));
  EXPECT_EQ(Random::value(), 0.5f);
  EXPECT_EQ(Random::Range(0, 100), 57);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
  EXPECT_THROW(Random::Range(0, 100), std::logic_error);  // 100 is excluded
  // The refused draw of 100 was used up all the same, so the script has nothing left.
  EXPECT_THROW(Random::value(), std::logic_error);        // empty
  // Both calls that threw are recorded too, which makes five.
  ASSERT_EQ(scripted->calls().size(), 5u);
  EXPECT_EQ(scripted->calls()[1].kind, "int");
  EXPECT_EQ(scripted->calls()[1].b, 100.0);
}

TEST(RandomTest, ResetRestoresTheDefaultSeededSource) {
  Random::InitState(99);
  // Drawing once moves the sequence on, so the reset has to restore the position as well as the
  // seed.
  Random::value();
  Platform::StaticRegistry::ResetAll();
  XoshiroRandom reference(0);
  EXPECT_EQ(Random::value(), reference.Value());
}

}  // namespace
