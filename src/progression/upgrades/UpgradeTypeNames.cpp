/*
 * Gives the text names of the two upgrade enumerations, one from the upgrade table and one from a
 * local array.
 */
#include "progression/upgrades/UpgradeTypeNames.h"

#include <array>
#include <cstdint>

#include "calculators/UpgradeLines.h"

namespace Progression {
namespace {

// Indexed by the enumerator's value, so the order must match RoundUpgradeType.
constexpr std::array<std::string_view, 4> kRoundUpgradeTypeNames = {
    "RegenUpgrade", "CoolingUpgrade", "HeatUpgrade", "Revive"};

template <std::size_t N, class Enum>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
  // Widened to a signed type so that a negative value is caught below instead of wrapping to a
  // large index. With four names, 3 gives the last one and 4 gives an empty view.
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(N)) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view UpgradeTypeName(Calculators::UpgradeType upgradeType) {
  const Calculators::UpgradeLineRow* row = Calculators::FindUpgradeLineRow(upgradeType);
  return row ? row->typeName : std::string_view{};
}

std::string_view RoundUpgradeTypeName(Round::RoundUpgradeType roundUpgradeType) {
  return NameIn(kRoundUpgradeTypeNames, roundUpgradeType);
}

}  // namespace Progression
