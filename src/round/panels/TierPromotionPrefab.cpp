#include "round/panels/TierPromotionPrefab.h"

#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Assets::Scripts::UI::RoundOver {

using Controllers::StaticControllers::GameTextController;
using QuorvaneStudioBoilerPlate::Controllers::SaveGameController;

namespace {

// ROUND-HOOK: TierController's HighestTier and GemsEarnedForTierPromotion.
double HighestTier() { return SaveGameController::GetHighestTier(); }
double GemsEarnedForTierPromotion() { return HighestTier() * 50.0; }

}  // namespace

void TierPromotionPrefab::OnEnable() {
  if (tierPromotionText != nullptr) {
    tierPromotionText->SetText(GameTextController::GetTierUnlockedText(HighestTier()));
  }
  if (tierReward != nullptr) {
    tierReward->SetText(GameTextController::GetTierGemReward(GemsEarnedForTierPromotion()));
  }
  if (collectButton != nullptr) onCollect_ = collectButton->onClick.Subscribe([this] { Close(); });
}

void TierPromotionPrefab::OnDisable() {
  if (tierPromotionText != nullptr) tierPromotionText->SetText("");
  if (tierReward != nullptr) tierReward->SetText("");
  onCollect_.Reset();
}

void TierPromotionPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace Assets::Scripts::UI::RoundOver
