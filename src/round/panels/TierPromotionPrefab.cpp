/*
 * Writes the highest tier and its gem reward each time the panel is enabled, and lets Collect send
 * the panel back to the pool. Disabling blanks both texts and drops the button subscription, so a
 * panel waiting in the pool keeps neither old values nor a live handler.
 */
#include "round/panels/TierPromotionPrefab.h"

#include "core/text/GameTextController.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "round/TierController.h"

namespace Round {

using Core::GameTextController;

void TierPromotionPrefab::OnEnable() {
  if (tierPromotionText != nullptr) {
    tierPromotionText->SetText(
        GameTextController::GetTierUnlockedText(TierController::HighestTier()));
  }
  if (tierReward != nullptr) {
    tierReward->SetText(
        GameTextController::GetTierGemReward(TierController::GemsEarnedForTierPromotion()));
  }
  if (collectButton != nullptr) onCollect_ = collectButton->onClick.Subscribe([this] { Close(); });
}

void TierPromotionPrefab::OnDisable() {
  if (tierPromotionText != nullptr) tierPromotionText->SetText("");
  if (tierReward != nullptr) tierReward->SetText("");
  onCollect_.Reset();
}

void TierPromotionPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace Round
