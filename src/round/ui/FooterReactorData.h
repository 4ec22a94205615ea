#pragma once

#include <memory>

#include "core/text/GameTextController.h"
#include "platform/engine/Behaviour.h"

namespace Platform {
class GameObject;
class Label;
}  // namespace Platform

namespace Round {

// The reactor readout, noted every frame and written when it is read or drawn:
// radiation and heat with their growth per second, and the maximum heat.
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

 private:
  using LiveReadout = Core::GameTextController::LiveReadout;
  using Readout = Core::GameTextController::Readout;
  std::shared_ptr<LiveReadout> radiation_ = std::make_shared<LiveReadout>(Readout::Rads);
  std::shared_ptr<LiveReadout> radiationRate_ =
      std::make_shared<LiveReadout>(Readout::RadsIncrease);
  std::shared_ptr<LiveReadout> temperature_ = std::make_shared<LiveReadout>(Readout::HeaderTemp);
  std::shared_ptr<LiveReadout> maxTemperature_ = std::make_shared<LiveReadout>(Readout::MaxTemp);
  std::shared_ptr<LiveReadout> temperatureRate_ =
      std::make_shared<LiveReadout>(Readout::TempIncrease);
};

}  // namespace Round
