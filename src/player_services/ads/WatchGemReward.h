#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace PlayerServices {

// A widget that offers a gem reward: a button with the gems it grants. Taking the
// offer grants it at once and hides the widget.
//
// Template() builds the widget: {Title, Button/Text, Button/Icon} with the gem text
// on the button.
class RewardOfferWidget : public Platform::Behaviour {
 public:
  Platform::Button* watchButton = nullptr;
  Platform::Label* rewardText = nullptr;

  // The widget's look under `parent`, named `name`, with its caption; 220 x 230
  // reference units, placed afterwards.
  static Platform::GameObject* Build(Platform::GameObject* parent, const char* name,
                                     const char* title);

  void OnEnable() override;
  void OnDisable() override;
  // Takes the offer; hides the widget when it was granted.
  void WatchAd();

 protected:
  // Grants the reward; true when it was.
  virtual bool Take() = 0;
  virtual double Gems() const = 0;

 private:
  Platform::Subscription onWatch_;
};

// The timed gem reward (5 gems), one in the main menu and one in the round view.
class WatchGemReward : public RewardOfferWidget {
 public:
  static WatchGemReward* Make(Platform::GameObject* parent, const char* name);

 protected:
  bool Take() override;
  double Gems() const override;
};

// The daily gem reward (25 gems) in the main menu.
class DailyGemReward : public RewardOfferWidget {
 public:
  static DailyGemReward* Make(Platform::GameObject* parent, const char* name);

 protected:
  bool Take() override;
  double Gems() const override;
};

}  // namespace PlayerServices
