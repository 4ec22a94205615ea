#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Round {

// The panel shown above the round-over panel when a round unlocked the next tier:
// the tier and the gems it paid (already added). Collecting closes it.
class TierPromotionPrefab : public Platform::Behaviour {
 public:
  Platform::Label* tierPromotionText = nullptr;
  Platform::Label* tierReward = nullptr;
  Platform::Button* collectButton = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Close();

 private:
  Platform::Subscription onCollect_;
};

}  // namespace Round
