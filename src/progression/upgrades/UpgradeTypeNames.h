#pragma once

#include <string_view>

#include "calculators/enums/UpgradeType.h"
#include "round/enums/RoundUpgradeType.h"

namespace Progression {

// The enumerators' names ("Health", "CoolingUpgrade"): the names of the upgrade
// widgets and of their icons. Empty outside the enumeration.
std::string_view UpgradeTypeName(Calculators::UpgradeType upgradeType);
std::string_view RoundUpgradeTypeName(Round::RoundUpgradeType roundUpgradeType);

}  // namespace Progression
