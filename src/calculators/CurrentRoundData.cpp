#include "calculators/CurrentRoundData.h"

#include "platform/engine/StaticRegistry.h"

namespace Calculators {

std::shared_ptr<Core::CreditUpgradesModel> CurrentRoundData::currentRoundData =
    std::make_shared<Core::CreditUpgradesModel>();

void CurrentRoundData::Reset() { currentRoundData = std::make_shared<Core::CreditUpgradesModel>(); }

namespace {
const bool registered = Platform::StaticRegistry::Register(&CurrentRoundData::Reset);
}  // namespace

}  // namespace Calculators
