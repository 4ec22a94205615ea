/*
 * Replaces the round record through a reference, so calculatorsState holds it too.
 */
#include "calculators/CurrentRoundData.h"

namespace Calculators {

void CurrentRoundData::Reset() { currentRoundData = std::make_shared<Core::CreditUpgradesModel>(); }

}  // namespace Calculators
