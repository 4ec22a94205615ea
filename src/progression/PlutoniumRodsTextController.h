#pragma once

#include <string>

namespace Assets::Scripts::Controllers::StaticControllers {

// Texts of the plutonium rods. So far only the inline sprite tags, which other
// text tables compose into their own texts.
class PlutoniumRodsTextController {
 public:
  static inline const std::string electricSymbol = "<sprite=16>";         // banked electricity
  static inline const std::string pendingElectricSymbol = "<sprite=14>";  // pending electricity
  static inline const std::string rodsSymbol = "<sprite=3>";              // rods
};

}  // namespace Assets::Scripts::Controllers::StaticControllers
