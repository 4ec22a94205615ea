#pragma once

#include "platform/engine/Prefab.h"

namespace Round {

// The round-over panel "RoundOver": a modal dim over the screen and
//   RoundOver/Panel/{Title, TimeSurvived, CreditsEarned, CreditBonus, Retry, Home,
//                    AutoPlay/{Caption, Toggle}, AutoStartCountdown}
const Platform::Prefab& RoundOverTemplate();
// The tier-promotion panel "TierPromotion": TierPromotion/Panel/{Title, Tier, Reward, Collect}
const Platform::Prefab& TierPromotionTemplate();

}  // namespace Round
