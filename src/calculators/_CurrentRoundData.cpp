/*
 * Holds the running round's level record and hands its Reset to StaticRegistry during static
 * initialisation.
 */
#include "calculators/_CurrentRoundData.h"

#include "platform/engine/StaticRegistry.h"

namespace Assets::Scripts::Controllers::RoundControllers {

std::shared_ptr<Models::CreditUpgradesModel> _CurrentRoundData::currentRoundData =
    std::make_shared<Models::CreditUpgradesModel>();

void _CurrentRoundData::Reset() {
  // A shared_ptr copied before this call keeps the old record, so read currentRoundData afresh.
  currentRoundData = std::make_shared<Models::CreditUpgradesModel>();
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&_CurrentRoundData::Reset);
}  // namespace

}  // namespace Assets::Scripts::Controllers::RoundControllers
