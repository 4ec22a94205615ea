#pragma once

#include <filesystem>
#include <string_view>

namespace Round {

// The rods' content settings from content/rods.json, given to the scene's rods
// controller:
//
//   {"HeatPerRod": 0.02, "MoneyPerRod": 0.05, "CreditCostPerRod": 5}
//
// Every entry is required: the heat and cash growth each rod adds (0.02 is +2 %) and
// the base of a rod's credit price. A bad file throws Platform::ContentError naming
// the entry.
struct RodsContent {
  double HeatPerRod = 1.0;
  double MoneyPerRod = 0.5;
  double CreditCostPerRod = 5.0;

  static std::filesystem::path FilePath();
  static RodsContent Load(const std::filesystem::path& path);
  static RodsContent Load() { return Load(FilePath()); }
  static RodsContent Parse(std::string_view text, std::string_view origin = "rods.json");
};

}  // namespace Round
