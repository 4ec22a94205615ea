#pragma once

#include "calculators/enums/UpgradeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Sprite.h"
#include "progression/ProgressionState.h"
#include "round/enums/RoundUpgradeType.h"

namespace Platform {
class GameObject;
}

namespace Progression {

// The registry of upgrade icons and gem power-up icons. The first controller enabled
// registers itself as Instance and is kept across scene loads; any later one removes
// itself, so one serves the whole run.
class ImageController : public Platform::Behaviour {
 public:
  static inline ImageController*& Instance = progressionState.images;

  // One icon per upgrade line, named as the UpgradeType values.
  Platform::Sprite PersonnelCount;
  Platform::Sprite RunSpeed;
  Platform::Sprite CoolingAmount;
  Platform::Sprite Health;
  Platform::Sprite HealthRegen;
  Platform::Sprite Defense;
  Platform::Sprite DodgeChance;
  Platform::Sprite DodgeCoolDown;
  Platform::Sprite DodgeTime;
  Platform::Sprite SpeedChance;
  Platform::Sprite SpeedCoolDown;
  Platform::Sprite SpeedTime;
  Platform::Sprite CriticalChance;
  Platform::Sprite CriticalDamage;
  Platform::Sprite SlowRadGrowthRate;
  Platform::Sprite SlowHeatGrowthRate;
  Platform::Sprite IncreaseMaxReactorHeat;
  Platform::Sprite IncreaseMoneyGrowthRate;
  Platform::Sprite IncreaseCreditGrowthRate;
  // The gem power-ups.
  Platform::Sprite ReviveBonus;
  Platform::Sprite DecreaseReactorHeatBonus;
  Platform::Sprite ExtraCoolingBonus;
  Platform::Sprite ExtraRegenBonus;
  // Returned whenever the wanted sprite is unset.
  Platform::Sprite FallBack;

  // A scene object "ImageController" with the game's icons from the sprite registry.
  static ImageController* Create(Platform::GameObject* parent = nullptr);
  // Fills every sprite from the sprite registry ("upgrade/<line>", "powerup/<name>",
  // "FallBack"); a name the registry lacks leaves its sprite unset.
  void LoadSprites();

  // The line's icon; FallBack when unset or outside the enumeration.
  const Platform::Sprite& GetUpgradeIcon(Calculators::UpgradeType upgradeType) const;
  // The power-up's icon; FallBack when unset or outside the enumeration.
  const Platform::Sprite& GetInRoundBonusIcon(Round::RoundUpgradeType roundUpgradeType) const;
  // The sprite, or FallBack when it is unset.
  const Platform::Sprite& GetIcon(const Platform::Sprite& sprite) const;

  void OnEnable() override;
  void OnDestroy() override;

  static void ResetStatics();
};

}  // namespace Progression
