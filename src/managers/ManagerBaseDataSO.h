#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/enums/AbilityType.h"
#include "platform/content/ContentReader.h"

namespace Managers {

// content/managers.json is missing, not JSON, or has a bad entry. The message names
// the file and the entry ("managers.json: AbilityLevelPerStar.PlusArmor: ...").
using ManagerContentError = Platform::ContentError;

// The manager cards' content, from content/managers.json:
//
//   {
//     "MaxStarLevel": 5,
//     "GemCostPerCardSlot": 100,
//     "AbilityLevelPerStar": {"IncreaseArmorPercent": 0.05, ..., "PlusMaxHeat": 1},
//     "MaleManagerImages": {"0": "manager/male/0", "1": "manager/male/1", ...},
//     "FemaleManagerImages": {"0": "manager/female/0", ...}
//   }
//
// Every one of the 18 ability kinds needs its value per star (0 to 1000). A portrait
// set maps each key from 0 to n - 1 (n at least 2) to a sprite name. New cards draw
// their key from 1 to n - 1, so every portrait but key 0 is drawn; key 0 is the
// neutral portrait of a card record that never was drawn (ImageId 0).
struct ManagerBaseDataSO {
  // The largest value a card's stars can take: draws give at most 5 and the card
  // shows five stars.
  static constexpr std::int32_t kMostStars = 5;

  std::map<std::int32_t, std::string> MaleManagerImages;
  std::map<std::int32_t, std::string> FemaleManagerImages;
  std::map<Core::AbilityType, float> AbilityLevelPerStar;
  // A card at or above this star count cannot be merged (1 to kMostStars).
  std::int32_t MaxStarLevel = kMostStars;
  // Base of the slot price: the next slot costs this x (slots + 1) gems.
  std::int32_t GemCostPerCardSlot = 100;

  static std::filesystem::path FilePath();
  // Reads and checks the file. Throws ManagerContentError.
  static ManagerBaseDataSO Load(const std::filesystem::path& path);
  static ManagerBaseDataSO Load() { return Load(FilePath()); }
  // Checks the given JSON text; `origin` names it in errors.
  static ManagerBaseDataSO Parse(std::string_view text, std::string_view origin = "managers.json");
};

}  // namespace Managers
