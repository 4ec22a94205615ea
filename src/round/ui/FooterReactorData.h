#pragma once

#include "platform/engine/Behaviour.h"

namespace Platform {
class GameObject;
class Label;
}  // namespace Platform

namespace Round {

// The reactor readout, rewritten every frame: radiation and heat with their growth per
// second, and the maximum heat.
//
// Build() makes "Readout" with the labels Radiation, RadiationRate, Heat, MaxHeat and
// HeatRate.
class FooterReactorData : public Platform::Behaviour {
 public:
  Platform::Label* radiationText = nullptr;
  Platform::Label* radiationIncreaseText = nullptr;
  Platform::Label* temperatureText = nullptr;
  Platform::Label* maxTempText = nullptr;
  Platform::Label* tempIncreaseRateText = nullptr;

  // The readout as a bar of 1080 × 120 units whose bottom edge is `bottom` units above
  // the bottom of `parent`.
  static FooterReactorData* Build(Platform::GameObject* parent, float bottom);

  void Update() override;
};

}  // namespace Round
