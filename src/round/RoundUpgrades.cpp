#include "round/RoundUpgrades.h"

#include "platform/engine/StaticRegistry.h"

namespace Assets::Scripts::Controllers::RoundControllers {

bool RoundUpgrades::regenUgpradeEnabled = false;
bool RoundUpgrades::coolingUgpradeEnabled = false;
bool RoundUpgrades::heatUgpradeEnabled = false;
bool RoundUpgrades::reviveUgpradeEnabled = false;

void RoundUpgrades::Reset() {
  regenUgpradeEnabled = false;
  coolingUgpradeEnabled = false;
  heatUgpradeEnabled = false;
  reviveUgpradeEnabled = false;
}

namespace {
const bool registered = Platform::StaticRegistry::Register(&RoundUpgrades::Reset);
}  // namespace

}  // namespace Assets::Scripts::Controllers::RoundControllers
