/*
 * Holds one set of upgrade levels as plain floats that all start at 0. The struct has no logic of
 * its own: code that handles its fields by name goes through VisitFields, which passes them on in
 * the order they are declared.
 */
#pragma once

namespace Core {

// The 19 upgrade levels. One instance holds the saved credit-bought levels, another
// the running round's cash-bought levels. The field order is the stored order;
// DefenseLevel comes before HealthRegenLevel.
struct CreditUpgradesModel {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.CreditUpgradesModel";

  float MaxPersonnelUpgradeLevel = 0;
  float SpeedLevel = 0;
  float CoolingLevel = 0;
  float HealthLevel = 0;
  float DefenseLevel = 0;
  float HealthRegenLevel = 0;
  float DodgeChanceLevel = 0;
  float DodgeCoolDownLevel = 0;
  float DodgeTimeLevel = 0;
  float SpeedBoostChanceLevel = 0;
  float SpeedBoostCoolDownLevel = 0;
  float SpeedBoostTimeLevel = 0;
  // The fields from here on are levels too, although their names read like amounts.
  // CriticalCoolingChance = 3 means level 3, not a chance of 3, and MaxHeat = 0 means no upgrade
  // rather than a heat limit of zero.
  float CriticalCoolingChance = 0;
  float CriticalCoolingAmount = 0;
  float RadReduction = 0;
  float HeatReduction = 0;
  float MaxHeat = 0;
  float MoneyGrowth = 0;
  float CreditGrowth = 0;

  // Self is deduced, so a const record gives the visitor read-only references and a mutable one
  // gives references it can fill. A new level needs a line here as well as a member, or no visitor
  // will see it.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("MaxPersonnelUpgradeLevel", self.MaxPersonnelUpgradeLevel);
    visit("SpeedLevel", self.SpeedLevel);
    visit("CoolingLevel", self.CoolingLevel);
    visit("HealthLevel", self.HealthLevel);
    visit("DefenseLevel", self.DefenseLevel);
    visit("HealthRegenLevel", self.HealthRegenLevel);
    visit("DodgeChanceLevel", self.DodgeChanceLevel);
    visit("DodgeCoolDownLevel", self.DodgeCoolDownLevel);
    visit("DodgeTimeLevel", self.DodgeTimeLevel);
    visit("SpeedBoostChanceLevel", self.SpeedBoostChanceLevel);
    visit("SpeedBoostCoolDownLevel", self.SpeedBoostCoolDownLevel);
    visit("SpeedBoostTimeLevel", self.SpeedBoostTimeLevel);
    visit("CriticalCoolingChance", self.CriticalCoolingChance);
    visit("CriticalCoolingAmount", self.CriticalCoolingAmount);
    visit("RadReduction", self.RadReduction);
    visit("HeatReduction", self.HeatReduction);
    visit("MaxHeat", self.MaxHeat);
    visit("MoneyGrowth", self.MoneyGrowth);
    visit("CreditGrowth", self.CreditGrowth);
  }
};

}  // namespace Core
