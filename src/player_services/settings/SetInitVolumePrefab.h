#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Label;
class Slider;
}  // namespace Platform

namespace PlayerServices {

// The volume panel a new save shows once, placed by the shell. Every slider change is
// applied to the mixer and kept in the save at once.
//
// A new save holds volume 0 for both, while the mixer plays at its own full level
// until a slider moves: the sliders of a new save therefore start at full volume,
// and closing the panel keeps what they show, so that every later start plays at
// the volumes the player saw here rather than in silence.
//
// Template() builds "SetInitVolume": SetInitVolume/Panel/{Title, Message, Sound/Slider,
// Music/Slider, Version, Close}.
class SetInitVolumePrefab : public Platform::Behaviour {
 public:
  Platform::Button* closeButton = nullptr;
  Platform::Slider* soundSlider = nullptr;
  Platform::Slider* musicSlider = nullptr;
  Platform::Label* version = nullptr;

  static const Platform::Prefab& Template();

  void ChangeSoundVolume(float volume);
  void ChangeMusicVolume(float volume);
  // Keeps the volumes the sliders show, then returns the panel to the pool.
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::Subscription soundChange_;
  Platform::Subscription musicChange_;
  Platform::Subscription closeClick_;
};

}  // namespace PlayerServices
