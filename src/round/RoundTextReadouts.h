#pragma once

#include "core/text/IGameTextReadouts.h"

namespace Round {

// The values the header and readout texts show, from the round's controllers, the
// maximum-heat calculator and the scene's rods controller. Without a rods controller
// the saved pending electricity is shown (the value the controller reports) and no
// electricity growth.
class RoundTextReadouts final : public Core::IGameTextReadouts {
 public:
  double Money() const override;
  double MoneyIncrease() const override;
  double CreditsIncreaseRate() const override;
  double PendingElectricity() const override;
  double ElectricityPerSecond() const override;
  double Temperature() const override;
  double TemperatureIncrease() const override;
  float MaxHeat() const override;
  double Radiation() const override;
  double RadiationIncrease() const override;
};

}  // namespace Round
