#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"

namespace Platform {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace Platform

namespace Round {

// The panel shown at every round's end: the time survived, the credits earned with
// the round-over bonus, retry, home and the auto-play switch. While auto-play is on
// and at least 1 electricity is banked, each automatic restart takes 1 electricity
// and starts the next round after 5 s of unscaled time; with less banked the switch
// turns itself off. The panel is modal.
class RoundOverPrefab : public Platform::Behaviour {
 public:
  static constexpr double kAutoRestartCost = 1.0;
  static constexpr float kDefaultAutoStartCooldown = 5.0f;

  static constexpr const char* kMeltdownTitle = "Meltdown!";
  static constexpr const char* kQuitTitle = "Reactor shut down";

  // Screen content, wired by the builder.
  // Says how the round ended ("Meltdown!" or "Reactor shut down"), under the wreck
  // or the standing reactor.
  Platform::Label* title = nullptr;
  Platform::Image* reactorImage = nullptr;
  Platform::Label* timeSurvivedText = nullptr;
  Platform::Label* creditsEarnedText = nullptr;
  Platform::Button* watchCreditBonusAd = nullptr;
  Platform::Button* retryButton = nullptr;
  Platform::Button* homeButton = nullptr;
  Platform::Label* autoStartCooldown = nullptr;
  Platform::Toggle* autoPlay = nullptr;
  // Seconds of unscaled time left before the automatic restart; 0: no countdown.
  float autoStartTime = 0.0f;

  // Grants the round-over credit bonus (half the last round's credits) when the panel
  // is shown; the reward offers set it, and without them the panel grants it itself.
  static inline std::function<void()> giveRoundOverReward;
  static void GiveRoundOverCreditBonus();

  void ToggleAutoStart(bool state);
  void AutoRestart();
  void Retry();
  void Home();
  void Close();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  static void ResetStatics() { giveRoundOverReward = nullptr; }

 private:
  Platform::Subscription onToggle_;
  Platform::Subscription onHome_;
  Platform::Subscription onRetry_;
};

}  // namespace Round
