// content/managers.json: the shipped file, and the errors a bad one gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "managers/ManagerBaseDataSO.h"
#include "platform/render/Sprites.h"

namespace {

using Core::AbilityType;
using Managers::ManagerBaseDataSO;
using Managers::ManagerContentError;

TEST(ManagerContentTest, ShippedContentHasEveryKindAndPaintedPortraits) {
  const ManagerBaseDataSO data = ManagerBaseDataSO::Load();
  EXPECT_EQ(data.MaxStarLevel, 5);
  EXPECT_EQ(data.GemCostPerCardSlot, 100);
  // One entry for each of the 18 ability kinds; a new kind needs its value in the content file and
  // a new count here.
  EXPECT_EQ(data.AbilityLevelPerStar.size(), 18u);
  EXPECT_EQ(data.AbilityLevelPerStar.at(AbilityType::IncreaseArmorPercent), 0.05f);
  EXPECT_GE(data.MaleManagerImages.size(), 2u);
  EXPECT_GE(data.FemaleManagerImages.size(), 2u);
  // Pointers, because a braced list of the maps themselves would copy both.
  for (const auto* set : {&data.MaleManagerImages, &data.FemaleManagerImages}) {
    for (const auto& [key, sprite] : *set) {
      // Looks each name up among the sprites, so a portrait that is listed but not painted fails
      // with its key and name.
      EXPECT_NE(Platform::Sprites::Find(sprite), nullptr) << key << ": " << sprite;
    }
  }
}

// A small valid file that each case below breaks in one place.
std::string File(const std::string& replace, const std::string& with) {
  std::string text = R"({
    "MaxStarLevel": 5, "GemCostPerCardSlot": 100,
    "AbilityLevelPerStar": {"IncreaseArmorPercent": 0.05, "IncreaseHealthPercent": 0.05,
      "IncreaseHealthRegenPercent": 0.05, "IncreaseCoolingPercent": 0.05,
      "IncreaseMaxHeatPercent": 0.05, "IncreaseCreditGrowthPercent": 0.05,
      "IncreaseMoneyGrowthPercent": 0.05, "IncreaseCriticalCoolingAmount": 0.05,
      "IncreaseDodgeTime": 0.05, "IncreaseSpeedtime": 0.05, "PlusArmor": 1, "PlusHealth": 1,
      "PlusHealthRegen": 1, "PlusCooling": 1, "PlusSpeed": 1, "PlusCreditGrowth": 1,
      "PlusCashGrowth": 1, "PlusMaxHeat": 1},
    "MaleManagerImages": {"0": "m0", "1": "m1", "2": "m2"},
    "FemaleManagerImages": {"0": "f0", "1": "f1"}
  })";
  // Empty text means the file unchanged; without this check find would match at position 0 and
  // insert the replacement there.
  if (!replace.empty()) {
    // Only the first match is replaced, so the "{" case changes just the outermost brace.
    const auto at = text.find(replace);
    if (at == std::string::npos) {
      // A pattern that no longer matches would leave the file valid and make its case look wrongly
      // accepted. A fatal ASSERT cannot be used here, as it needs a function that returns void.
      ADD_FAILURE() << "not in the file: " << replace;
      return text;
    }
    text.replace(at, replace.size(), with);
  }
  return text;
}

TEST(ManagerContentTest, BadEntriesAreNamed) {
  // The unedited file must parse first, so that each error below can only come from the one edit
  // of its case.
  ASSERT_NO_THROW(ManagerBaseDataSO::Parse(File("", ""), "test"));
  struct Case {
    std::string replace, with, message;
  };
  // Each message is the part after the file name, and some stop before the wording ends. Changing
  // portrait key 2 to 3 leaves keys 0, 1 and 3, and the error names the gap, 2. The price
  // 18446744073709551615 is the largest unsigned 64-bit number and must be refused by the range
  // check, not wrapped into another value.
  const Case cases[] = {
      {R"("PlusMaxHeat": 1)", R"("PlusMaxHeat": 1, "Bogus": 1)",
       "AbilityLevelPerStar.Bogus: not an ability kind"},
      {R"(, "PlusMaxHeat": 1)", "", "AbilityLevelPerStar.PlusMaxHeat: missing"},
      {R"("PlusSpeed": 1)", R"("PlusSpeed": -1)", "AbilityLevelPerStar.PlusSpeed: must be"},
      {R"("PlusSpeed": 1)", R"("PlusSpeed": "1")", "AbilityLevelPerStar.PlusSpeed: expected a"},
      {R"("MaxStarLevel": 5)", R"("MaxStarLevel": 6)", "MaxStarLevel: must be from 1 to 5"},
      {R"("GemCostPerCardSlot": 100)", R"("GemCostPerCardSlot": 0)", "GemCostPerCardSlot: must be"},
      {R"("GemCostPerCardSlot": 100)", R"("GemCostPerCardSlot": 1.5)",
       "GemCostPerCardSlot: expected a whole number"},
      {R"("GemCostPerCardSlot": 100)", R"("GemCostPerCardSlot": 18446744073709551615)",
       "GemCostPerCardSlot: must be"},
      {R"(, "GemCostPerCardSlot": 100)", "", "GemCostPerCardSlot: missing"},
      {R"("MaxStarLevel": 5)", R"("MaxStarLevel": 5, "Extra": 1)", "Extra: unknown entry"},
      {R"("2": "m2")", R"("3": "m2")", "MaleManagerImages.2: missing"},
      {R"("2": "m2")", R"("02": "m2")", "MaleManagerImages.02: a portrait key"},
      {R"("1": "f1")", R"("1": "")", "FemaleManagerImages.1: expected a sprite name"},
      {R"("0": "f0", "1": "f1")", R"("1": "f1")", "FemaleManagerImages: needs at least two"},
      {"{", "[", "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      ManagerBaseDataSO::Parse(File(c.replace, c.with), "managers.json");
      // Reached only when Parse throws nothing; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const ManagerContentError& error) {
      // The error must begin its path with the name given to Parse, so that a reader knows which
      // file to mend.
      EXPECT_THAT(error.what(), ::testing::HasSubstr("managers.json: " + c.message)) << c.message;
    }
  }
}

}  // namespace
