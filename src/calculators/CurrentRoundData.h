#pragma once

#include <memory>

#include "calculators/CalculatorsState.h"
#include "core/models/CreditUpgradesModel.h"

namespace Calculators {

// The running round's cash-bought upgrade levels, which the upgrade lines read as
// their round level. Never saved; the round replaces it by a fresh all-zero record at
// every round's end.
class CurrentRoundData {
 public:
  static inline std::shared_ptr<Core::CreditUpgradesModel>& currentRoundData =
      calculatorsState.currentRoundData;

  // Installs a new all-zero record.
  static void Reset();
};

}  // namespace Calculators
