/*
 * Holds the sprites of upgrade lines and power-ups and hands them out by enum value. Create loads
 * them while its object is inactive and then activates it, so OnEnable publishes Instance with the
 * sprites already in place. Two tables of member pointers map enum values to fields, and both
 * loading and lookup go through them. The getters return FallBack for a value outside its table or
 * a sprite that is not valid.
 */
#include "progression/upgrades/ImageController.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "progression/upgrades/UpgradeTypeNames.h"

namespace Progression {
namespace {

using Calculators::UpgradeType;
using Round::RoundUpgradeType;

using Field = Platform::Sprite ImageController::*;

// The field of each line, indexed by UpgradeType.
constexpr std::array<Field, Calculators::kUpgradeTypeCount> kUpgradeIcons = {{
    &ImageController::PersonnelCount,
    &ImageController::RunSpeed,
    &ImageController::CoolingAmount,
    &ImageController::Health,
    &ImageController::HealthRegen,
    &ImageController::Defense,
    &ImageController::DodgeChance,
    &ImageController::DodgeCoolDown,
    &ImageController::DodgeTime,
    &ImageController::SpeedChance,
    &ImageController::SpeedCoolDown,
    &ImageController::SpeedTime,
    &ImageController::CriticalChance,
    &ImageController::CriticalDamage,
    &ImageController::SlowRadGrowthRate,
    &ImageController::SlowHeatGrowthRate,
    &ImageController::IncreaseMaxReactorHeat,
    &ImageController::IncreaseMoneyGrowthRate,
    &ImageController::IncreaseCreditGrowthRate,
}};

// Indexed by RoundUpgradeType.
constexpr std::array<Field, 4> kBonusIcons = {{
    &ImageController::ExtraRegenBonus,
    &ImageController::ExtraCoolingBonus,
    &ImageController::DecreaseReactorHeatBonus,
    &ImageController::ReviveBonus,
}};

// Compares as a signed number so that a negative value is caught as well as one past the end. For
// the four power-ups, 0 to 3 give a field, while -1 and 4 give nullptr.
template <class Enum, std::size_t N>
Field Entry(const std::array<Field, N>& table, Enum value) {
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(N)) return nullptr;
  return table[static_cast<std::size_t>(index)];
}

Platform::Sprite FromRegistry(std::string_view name) {
  const Platform::Sprite* sprite = Platform::Sprites::Find(name);
  return sprite ? *sprite : Platform::Sprite{};
}

}  // namespace

ImageController* ImageController::Create(Platform::GameObject* parent) {
  Platform::GameObject* object = Platform::GameObject::Create("ImageController", parent);
  object->SetActive(false);
  ImageController* controller = object->AddComponent<ImageController>();
  controller->LoadSprites();
  object->SetActive(true);
  return controller;
}

void ImageController::LoadSprites() {
  // The power-up sprites are named as the fields, in RoundUpgradeType order.
  static constexpr std::array<std::string_view, 4> kBonusNames = {
      "ExtraRegenBonus", "ExtraCoolingBonus", "DecreaseReactorHeatBonus", "ReviveBonus"};
  // Index 3, for example, fills Health from "upgrade/" plus the name of value 3. The member
  // pointer is used unchecked, so a new enumerator needs its own entry in kUpgradeIcons; a short
  // initializer would leave a null one.
  for (int i = 0; i < Calculators::kUpgradeTypeCount; ++i) {
    const std::string name(Progression::UpgradeTypeName(static_cast<UpgradeType>(i)));
    this->*kUpgradeIcons[static_cast<std::size_t>(i)] = FromRegistry("upgrade/" + name);
  }
  // kBonusNames and kBonusIcons are read at the same position, so reordering one means reordering
  // the other.
  for (std::size_t i = 0; i < kBonusIcons.size(); ++i) {
    this->*kBonusIcons[i] = FromRegistry("powerup/" + std::string(kBonusNames[i]));
  }
  FallBack = FromRegistry("FallBack");
}

const Platform::Sprite& ImageController::GetUpgradeIcon(UpgradeType upgradeType) const {
  const Field field = Entry(kUpgradeIcons, upgradeType);
  return field ? GetIcon(this->*field) : FallBack;
}

const Platform::Sprite& ImageController::GetInRoundBonusIcon(
    RoundUpgradeType roundUpgradeType) const {
  const Field field = Entry(kBonusIcons, roundUpgradeType);
  return field ? GetIcon(this->*field) : FallBack;
}

// The choice is made at each call and not at load, so it does not matter that FallBack is loaded
// last. The getters' references point into this controller and last only as long as it does.
const Platform::Sprite& ImageController::GetIcon(const Platform::Sprite& sprite) const {
  return sprite.Valid() ? sprite : FallBack;
}

void ImageController::OnEnable() {
  // The first controller stays: a second one has itself destroyed and leaves Instance alone.
  if (Instance != nullptr && Instance != this) {
    Platform::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  // Only a root can be kept across scene loads.
  if (gameObject()->parent() == nullptr) Platform::GameObject::DontDestroyOnLoad(gameObject());
}

void ImageController::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the controller in use.
  if (Instance == this) Instance = nullptr;
}

void ImageController::ResetStatics() { Instance = nullptr; }

}  // namespace Progression
