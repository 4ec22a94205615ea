#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Sprite.h"
#include "player_services/daily_reward/DailyRewardModel.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Platform

namespace PlayerServices {

// One day of the calendar: its day number, its reward (a picture and a text) and a
// tick once the day was claimed.
class SingleDailyRewardPrefab : public Platform::Behaviour {
 public:
  Platform::Image* rewardImage = nullptr;
  Platform::Label* dayText = nullptr;
  Platform::Label* rewardText = nullptr;
  Platform::Sprite gemRewardImage;
  Platform::Sprite managerRewardImage;
  Platform::GameObject* redeemedCheckbox = nullptr;
  std::int32_t day = 1;
  std::optional<PlayerServices::DailyRewardModel> dailyRewardModel;

  void SetRedeemed();
  const std::optional<PlayerServices::DailyRewardModel>& GetDailyRewardModel() const {
    return dailyRewardModel;
  }

  void OnEnable() override;
  void OnDisable() override;
};

// The calendar panel: ten tiles (the days before the offered one ticked) and Claim,
// its only way out.
//
// Template() builds "DailyReward": a dim over the screen and
//   DailyReward/Panel/{Title, Days/Day<n>/{Day, Image, Reward, Tick} (n = 1 to 10), Claim}
class DailyRewardPrefab : public Platform::Behaviour {
 public:
  Platform::Button* claimButton = nullptr;
  std::array<SingleDailyRewardPrefab*, 10> rewardDays{};
  std::optional<PlayerServices::DailyRewardModel> currentDay;

  static const Platform::Prefab& Template();

  void Setup(const PlayerServices::DailyRewardModel& offered);
  // Claims the offered day and closes the panel.
  void ClaimDailyReward();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription onClaim_;
};

}  // namespace PlayerServices
