/*
 * Two plain records that start at zero and hand each field's name and a reference to it to a
 * visitor, in the order listed. Self may be const or mutable, so one list can serve both reading
 * and filling a record.
 */
#pragma once

namespace Core {

// Play-time statistics of one tier.
struct StatsModel {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.StatsModel";

  float TotalTimePlayed = 0;
  float LongestTimePlayed = 0;
  float LastTimePlayed = 0;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("TotalTimePlayed", self.TotalTimePlayed);
    visit("LongestTimePlayed", self.LongestTimePlayed);
    visit("LastTimePlayed", self.LastTimePlayed);
  }
};

// Lifetime totals. No save field holds this record.
struct GlobalStats {
  static constexpr const char* kTypeName = "Assets.Scripts.Models.GlobalStats";

  float PersonnelKilled = 0;
  float CreditsEarned = 0;
  float MoneyEarned = 0;
  float TimeResearching = 0;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    // The visited name is spelled differently from the member; the two are independent, so
    // renaming the member leaves the name as it is.
    visit("PersonellKilled", self.PersonnelKilled);
    visit("CreditsEarned", self.CreditsEarned);
    visit("MoneyEarned", self.MoneyEarned);
    visit("TimeResearching", self.TimeResearching);
  }
};

}  // namespace Core
