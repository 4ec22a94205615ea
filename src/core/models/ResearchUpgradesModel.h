/*
 * Holds the levels gained by research, separately from those in CreditUpgradesModel. The two
 * records share some field names but no values, so a change to SpeedLevel here leaves the other
 * record's SpeedLevel as it was.
 */
#pragma once

namespace Core {

// The 15 research levels, in stored order.
struct ResearchUpgradesModel {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.ResearchUpgradesModel";

  float SpeedLevel = 0;
  float CoolingLevel = 0;
  float HealthLevel = 0;
  float DefenseLevel = 0;
  float HealthRegenLevel = 0;
  float CriticalCoolingAmount = 0;
  float MaxHeat = 0;
  float MoneyGrowth = 0;
  float CreditGrowth = 0;
  // The fields above also exist in CreditUpgradesModel; those from here on are found only in this
  // record.
  float ResearchSpeed = 0;
  float UpgradeCreditCost = 0;
  float UpgradeMoneyCost = 0;
  float ElectricGeneration = 0;
  float RodsCost = 0;
  float TimeSpeed = 0;

  // Visits the fields in declaration order, with access that follows the constness of the record.
  // A member added without a line here would be skipped by every visitor.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("SpeedLevel", self.SpeedLevel);
    visit("CoolingLevel", self.CoolingLevel);
    visit("HealthLevel", self.HealthLevel);
    visit("DefenseLevel", self.DefenseLevel);
    visit("HealthRegenLevel", self.HealthRegenLevel);
    visit("CriticalCoolingAmount", self.CriticalCoolingAmount);
    visit("MaxHeat", self.MaxHeat);
    visit("MoneyGrowth", self.MoneyGrowth);
    visit("CreditGrowth", self.CreditGrowth);
    visit("ResearchSpeed", self.ResearchSpeed);
    visit("UpgradeCreditCost", self.UpgradeCreditCost);
    visit("UpgradeMoneyCost", self.UpgradeMoneyCost);
    visit("ElectricGeneration", self.ElectricGeneration);
    visit("RodsCost", self.RodsCost);
    visit("TimeSpeed", self.TimeSpeed);
  }
};

}  // namespace Core
