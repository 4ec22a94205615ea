#pragma once

#include "core/save/SaveGameController.h"

namespace Core {

// The live values that the header and readout texts show, read at each call: the
// round's cash and growth rates, the reactor's heat and radiation, and the electricity
// of the scene's rods. The round owns them (RoundTextReadouts); the app wires it in.
class IGameTextReadouts {
 public:
  virtual ~IGameTextReadouts() = default;
  virtual double Money() const = 0;
  virtual double MoneyIncrease() const = 0;
  virtual double CreditsIncreaseRate() const = 0;
  virtual double PendingElectricity() const = 0;
  virtual double ElectricityPerSecond() const = 0;
  virtual double Temperature() const = 0;
  virtual double TemperatureIncrease() const = 0;
  virtual float MaxHeat() const = 0;
  virtual double Radiation() const = 0;
  virtual double RadiationIncrease() const = 0;
};

// What the texts show before the app wires the round in: no round and no rods, so
// every value is 0 but the saved pending electricity.
class NoRoundTextReadouts final : public IGameTextReadouts {
 public:
  double Money() const override { return 0; }
  double MoneyIncrease() const override { return 0; }
  double CreditsIncreaseRate() const override { return 0; }
  double PendingElectricity() const override {
    return Core::SaveGameController::GetPendingElectricity();
  }
  double ElectricityPerSecond() const override { return 0; }
  double Temperature() const override { return 0; }
  double TemperatureIncrease() const override { return 0; }
  float MaxHeat() const override { return 0; }
  double Radiation() const override { return 0; }
  double RadiationIncrease() const override { return 0; }
};

}  // namespace Core
