#pragma once

// Every upgrade and research line as a table of operations that tests iterate over.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"

namespace OvreluxTest {

// One upgrade line, type-erased.
struct UpgradeLineOps {
  std::string_view name;
  float Core::CreditUpgradesModel::*field;
  std::int32_t maxLevel;
  float* extraLevels;  // the manager extra levels of the line, or null
  float (*Effect)();
  float (*TotalLevel)();
  double (*CostForNextLevel)();
  double (*CreditCostForNextLevel)();
  bool (*IsMaxLevel)();
  bool (*BuyNextLevel)();
  bool (*BuyCreditNextLevel)();
};

// In UpgradeType order.
inline std::array<UpgradeLineOps, 19> AllUpgradeLines() {
  return Calculators::UpgradeLines::Map([]<class Entry>() {
    using Line = typename Entry::Line;
    // Compared at run time: under the null-pointer sanitizer GCC does not take the
    // address of an inline variable for a constant.
    float* const extraLevels = Line::row.extraLevels;
    return UpgradeLineOps{Line::Name,
                          Line::LevelField,
                          Line::MaxLevel,
                          extraLevels,
                          Entry::Effect,
                          &Line::TotalLevel,
                          &Line::CostForNextLevel,
                          &Line::CreditCostForNextLevel,
                          &Line::IsMaxLevel,
                          &Line::BuyNextLevel,
                          &Line::BuyCreditNextLevel};
  });
}

// One research line, type-erased.
struct ResearchLineOps {
  Core::ResearchType type;
  std::string_view name;
  float Core::ResearchUpgradesModel::*field;
  std::int32_t maxLevel;
  bool paidInElectricity;
  double (*ResearchCostForNextLevel)();
  float (*ResearchTimeForNextLevel)();
  float (*CurrentResearchMultiplier)();
  float (*NextLevelResearchMultiplier)();
  bool (*StartResearch)(const std::shared_ptr<Core::ResearchLineItemProgressPrefab>&);
  void (*EndResearch)();
  std::string (*NextLevelResult)();
};

// In ResearchType order, 1 to 15.
inline std::array<ResearchLineOps, 15> AllResearchLines() {
  return Calculators::ResearchLines::Map([]<class Entry>() {
    using Line = typename Entry::Line;
    return ResearchLineOps{Line::Type,
                           Line::ResearchName,
                           Line::LevelField,
                           Line::ResearchMaxLevel,
                           Line::Currency == Calculators::ResearchCurrency::Electricity,
                           &Line::ResearchCostForNextLevel,
                           &Line::ResearchTimeForNextLevel,
                           &Line::CurrentResearchMultiplier,
                           &Line::NextLevelResearchMultiplier,
                           &Line::StartResearch,
                           &Line::EndResearch,
                           &Line::NextLevelResult};
  });
}

}  // namespace OvreluxTest
