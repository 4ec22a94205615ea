/*
 * Holds the reward-offer timers as a plain record; VisitFields hands each field to a visitor under
 * its stored name, for const and mutable records alike.
 */
#pragma once

#include "platform/DateTime.h"

namespace Core {

// The reward-offer timers.
struct AdDataModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Ads.Models.AdDataModel";

  float TimeForGemAd = 0;
  Platform::DateTime NextTimeToShowDailyReward = Platform::DateTime::MinValue();

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("TimeForGemAd", self.TimeForGemAd);
    visit("NextTimeToShowDailyReward", self.NextTimeToShowDailyReward);
  }
};

}  // namespace Core
