#pragma once

#include <string>

#include "core/text/GameTextController.h"

namespace Progression {

// Texts of the plutonium rods: the inline sprite tags, which other text tables
// compose into their own texts, and the rods' own readouts. Numbers are abbreviated
// number texts unless said otherwise.
class PlutoniumRodsTextController {
 public:
  // The electricity tags are the shell's, as are the other currencies'.
  static inline const std::string electricSymbol = Core::GameTextController::electricSymbol;
  static inline const std::string pendingElectricSymbol =
      Core::GameTextController::pendingElectricSymbol;
  static inline const std::string rodsSymbol = "<sprite=3>";  // rods

  static inline const std::string rodsOwned = rodsSymbol + " owned: {0}";
  static inline const std::string electricityOwned =
      pendingElectricSymbol + " build up: {0} (+{1}/s)";
  static inline const std::string currentElectricityOwned = electricSymbol + ": {0}";
  // Opens with the money symbol of GameTextController.
  static inline const std::string moneyBonus = "<sprite=2> bonus: + {0}% (+{1})";
  static inline const std::string heatBonus = "<sprite=20> growth: + {0}% (+{1})";
  static inline const std::string rodsCost = "Buy " + rodsSymbol + " : {0} <sprite=5>";

  // The rods owned as a plain number ("<sprite=3> owned: 12").
  static std::string GetRodsOwned();
  // The pending electricity and what the rods add per second
  // ("<sprite=14> build up: .5 (+.01/s)").
  static std::string GetPendingElectricityOwned();
  // The money and heat growth the rods add, in percent, and one rod's share
  // ("<sprite=2> bonus: + 50% (+50)").
  static std::string GetMoneyBonus();
  static std::string GetHeatBonus();
  // The price of the next rod ("Buy <sprite=3> : 11 <sprite=5>").
  static std::string GetRodCost();
  // The banked electricity, for the main-menu header ("<sprite=16>: 12.5").
  static std::string GetCurrentElectricity();
};

}  // namespace Progression
