/*
 * Keeps one registered callback that opens the explanation window, so the buttons need not know
 * the window's class, and slows the round once the callback reports success.
 */
#include "progression/upgrades/UpgradeExplanationOpener.h"

#include <utility>

#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"

namespace Progression {
namespace {

UpgradeExplanationOpener::Opener& Registered() {
  // Built on first use, so an opener can be registered at any point of start-up.
  static UpgradeExplanationOpener::Opener opener;
  return opener;
}

}  // namespace

void UpgradeExplanationOpener::SetOpener(Opener opener) { Registered() = std::move(opener); }

bool UpgradeExplanationOpener::HasOpener() { return static_cast<bool>(Registered()); }

bool UpgradeExplanationOpener::Open(const Platform::Prefab& windowTemplate,
                                    Calculators::UpgradeType upgradeType, bool isInRound) {
  // A copy, so an opener that replaces itself while it runs stays alive.
  Opener opener = Registered();
  if (!opener || !opener(windowTemplate, upgradeType, isInRound)) return false;
  // Slowed only after success: without a window, nothing would set the speed back on closing.
  if (isInRound) Platform::Time::SetTimeScale(kInRoundTimeScale);
  return true;
}

void UpgradeExplanationOpener::ResetStatics() { Registered() = nullptr; }

}  // namespace Progression
