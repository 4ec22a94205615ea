#pragma once

#include <functional>

#include "calculators/enums/UpgradeType.h"

namespace Platform {
class Prefab;
}

namespace Progression {

// Opens the upgrade explanation window from the upgrade buttons. The main scene
// registers how the window opens; until one is registered, the buttons' explanation
// taps do nothing.
class UpgradeExplanationOpener {
 public:
  // The time scale of a round while the window opened from it is shown; the window
  // sets it back to 1 when it closes.
  static constexpr float kInRoundTimeScale = 0.25f;

  // Spawns the window (from `windowTemplate` when it is set) under the pop-up root and
  // fills it for the line; returns whether a window was opened.
  using Opener = std::function<bool(const Platform::Prefab& windowTemplate,
                                    Calculators::UpgradeType upgradeType, bool isInRound)>;

  static void SetOpener(Opener opener);
  static bool HasOpener();

  // Opens the window for the line. Opened from a round, the round then runs at
  // kInRoundTimeScale. Returns whether a window was opened.
  static bool Open(const Platform::Prefab& windowTemplate, Calculators::UpgradeType upgradeType,
                   bool isInRound);

  static void ResetStatics();
};

}  // namespace Progression
