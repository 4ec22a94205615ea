#pragma once

#include <cstdint>

namespace Core {

// The daily-reward calendar position. NextCheckTime is a tick count (see
// Platform::DateTime) taken from the backend's clock.
struct PlayerDailyReward {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.DailyReward.Models.PlayerDailyReward";

  std::int32_t CurrentDay = 1;
  std::int64_t NextCheckTime = 0;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("CurrentDay", self.CurrentDay);
    visit("NextCheckTime", self.NextCheckTime);
  }
};

}  // namespace Core
