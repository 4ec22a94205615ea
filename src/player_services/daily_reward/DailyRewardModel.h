#pragma once

#include <array>
#include <cstdint>

namespace PlayerServices {

enum class RewardType : std::int32_t { GemReward = 0, ManagerCardReward = 1 };

// One day of the calendar: gems, or a manager card of some stars.
struct DailyRewardModel {
  PlayerServices::RewardType RewardType = PlayerServices::RewardType::GemReward;
  std::int32_t Day = 0;
  std::int32_t GemRewardAmount = 0;
  std::int32_t ManagerStarLevel = 0;

  // The amount is the gems of a gem day and the stars of a card day.
  constexpr DailyRewardModel(PlayerServices::RewardType type, std::int32_t amount, std::int32_t day)
      : RewardType(type),
        Day(day),
        GemRewardAmount(type == PlayerServices::RewardType::GemReward ? amount : 0),
        ManagerStarLevel(type == PlayerServices::RewardType::GemReward ? 0 : amount) {}

  friend constexpr bool operator==(const DailyRewardModel&, const DailyRewardModel&) = default;
};

// The ten days of the calendar.
struct TenDayRewards {
  using Type = PlayerServices::RewardType;
  static constexpr DailyRewardModel DayOne{Type::GemReward, 25, 1};
  static constexpr DailyRewardModel DayTwo{Type::GemReward, 30, 2};
  static constexpr DailyRewardModel DayThree{Type::ManagerCardReward, 1, 3};
  static constexpr DailyRewardModel DayFour{Type::GemReward, 40, 4};
  static constexpr DailyRewardModel DayFive{Type::ManagerCardReward, 2, 5};
  static constexpr DailyRewardModel DaySix{Type::GemReward, 25, 6};
  static constexpr DailyRewardModel DaySeven{Type::GemReward, 30, 7};
  static constexpr DailyRewardModel DayEight{Type::ManagerCardReward, 1, 8};
  static constexpr DailyRewardModel DayNine{Type::GemReward, 40, 9};
  static constexpr DailyRewardModel DayTen{Type::ManagerCardReward, 3, 10};
  static constexpr std::array<DailyRewardModel, 10> AllRewards = {
      DayOne, DayTwo, DayThree, DayFour, DayFive, DaySix, DaySeven, DayEight, DayNine, DayTen};
};

}  // namespace PlayerServices
