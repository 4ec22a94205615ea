#pragma once

#include <string>

namespace Assets::Scripts::Controllers::StaticControllers {

// Texts of the plutonium rods: the inline sprite tags, which other text tables
// compose into their own texts, and the rods' own readouts.
class PlutoniumRodsTextController {
 public:
  static inline const std::string electricSymbol = "<sprite=16>";         // banked electricity
  static inline const std::string pendingElectricSymbol = "<sprite=14>";  // pending electricity
  static inline const std::string rodsSymbol = "<sprite=3>";              // rods

  static inline const std::string currentElectricityOwned = electricSymbol + ": {0}";

  // The banked electricity, for the main-menu header ("<sprite=16>: 12.5").
  static std::string GetCurrentElectricity();
};

}  // namespace Assets::Scripts::Controllers::StaticControllers
