#include "progression/upgrades/UpgradeExplanation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"
#include "core/save/SaveGameController.h"
#include "core/text/GameTextController.h"
#include "managers/GameWideManagerEffects.h"
#include "round/RoundUpgrades.h"

namespace Progression {
namespace {

using Calculators::UpgradeLineOf;
using Core::GameTextController;
using Round::RoundUpgrades;
using Effects = Managers::GameWideManagerEffects;
using Core::SaveGameController;
using T = Calculators::UpgradeType;

// How one line's value is made up.
struct Terms {
  std::string_view name = {};
  std::string_view description = {};
  float base = 0.0f;
  // Only the personnel line shows its base on a line of its own.
  bool showsBase = false;
  float (*cash)() = nullptr;
  float (*credit)() = nullptr;
  // The cooldown lines take the parts away from the base.
  bool subtracts = false;
  // The research line's current factor, for lines that have one.
  float (*research)() = nullptr;
  // What the manager cards' extra levels add, for lines that have them.
  float (*managerAmount)() = nullptr;
  // The manager cards' multiplier, for lines that have one.
  const float* managerFactor = nullptr;
  // A factor the line always applies last.
  float fixedFactor = 1.0f;
  // A factor of the round's, shown while it is not 1, with its formula text.
  float (*roundFactor)() = nullptr;
  const std::string* roundFactorText = nullptr;
};

// The parts particular to each line; name, description and the manager cards' extra
// levels come from the calculator itself (TermsOf).
template <T Type>
constexpr Terms LineTerms();

template <>
constexpr Terms LineTerms<T::PersonnelCount>() {
  using L = UpgradeLineOf<T::PersonnelCount>;
  return {.base = static_cast<float>(L::DefaultPersonnelCount),
          .showsBase = true,
          .cash = &L::RoundLevel,
          .credit = &L::CreditLevel};
}
template <>
constexpr Terms LineTerms<T::RunSpeed>() {
  using L = UpgradeLineOf<T::RunSpeed>;
  return {.base = L::DefaultSpeed,
          .cash = &L::CashSpeed,
          .credit = &L::CreditSpeed,
          .research = &Calculators::ResearchRunSpeedCalculator::CurrentResearchMultiplier,
          .roundFactor = &SaveGameController::GetSpeedUpTime,
          .roundFactorText = &GameTextController::formulaGameSpeedFactor};
}
template <>
constexpr Terms LineTerms<T::CoolingAmount>() {
  using L = UpgradeLineOf<T::CoolingAmount>;
  return {.base = L::DefaultCooling,
          .cash = &L::CashCooling,
          .credit = &L::CreditCooling,
          .research = &Calculators::ResearchCoolingAmountCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::CoolingPercent,
          .roundFactor = &RoundUpgrades::CoolingEffect,
          .roundFactorText = &GameTextController::formulaPowerUpFactor};
}
template <>
constexpr Terms LineTerms<T::Health>() {
  using L = UpgradeLineOf<T::Health>;
  return {.base = L::DefaultHealth,
          .cash = &L::CashHealth,
          .credit = &L::CreditHealth,
          .research = &Calculators::ResearchHealthCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::HealthPercent};
}
template <>
constexpr Terms LineTerms<T::HealthRegen>() {
  using L = UpgradeLineOf<T::HealthRegen>;
  return {.base = L::DefaultRegen,
          .cash = &L::CashRegen,
          .credit = &L::CreditRegen,
          .research = &Calculators::ResearchHealthRegenCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::HealthRegenPercent,
          .roundFactor = &RoundUpgrades::RegenEffect,
          .roundFactorText = &GameTextController::formulaPowerUpFactor};
}
template <>
constexpr Terms LineTerms<T::Defense>() {
  using L = UpgradeLineOf<T::Defense>;
  return {.base = L::DefaultArmor,
          .cash = &L::CashArmor,
          .credit = &L::CreditArmor,
          .research = &Calculators::ResearchDefenseCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::ArmorPercent};
}
template <>
constexpr Terms LineTerms<T::DodgeChance>() {
  using L = UpgradeLineOf<T::DodgeChance>;
  return {.base = L::DefaultDodgeDamagePercent,
          .cash = &L::CashDodgeChance,
          .credit = &L::CreditDodgeChance};
}
template <>
constexpr Terms LineTerms<T::DodgeCoolDown>() {
  using L = UpgradeLineOf<T::DodgeCoolDown>;
  return {.base = L::DefaultCooldownTime,
          .cash = &L::CashDodgeCoolDown,
          .credit = &L::CreditDodgeCoolDown,
          .subtracts = true};
}
template <>
constexpr Terms LineTerms<T::DodgeTime>() {
  using L = UpgradeLineOf<T::DodgeTime>;
  return {.base = L::DefaultDodgeTime,
          .cash = &L::CashDodgeTime,
          .credit = &L::CreditDodgeTime,
          .managerFactor = &Effects::DodgeTime};
}
template <>
constexpr Terms LineTerms<T::SpeedChance>() {
  using L = UpgradeLineOf<T::SpeedChance>;
  return {.base = L::DefaultSpeedBoostPercent,
          .cash = &L::CashSpeedBoostChance,
          .credit = &L::CreditSpeedBoostChance};
}
template <>
constexpr Terms LineTerms<T::SpeedCoolDown>() {
  using L = UpgradeLineOf<T::SpeedCoolDown>;
  return {.base = L::DefaultCooldownTime,
          .cash = &L::CashTimeLessPerLevel,
          .credit = &L::CreditTimeLessPerLevel,
          .subtracts = true};
}
template <>
constexpr Terms LineTerms<T::SpeedTime>() {
  using L = UpgradeLineOf<T::SpeedTime>;
  return {.base = L::DefaultSpeedTime,
          .cash = &L::CashSpeedBoostTime,
          .credit = &L::CreditSpeedBoostTime,
          .managerFactor = &Effects::SpeedTime};
}
template <>
constexpr Terms LineTerms<T::CriticalChance>() {
  using L = UpgradeLineOf<T::CriticalChance>;
  return {.base = L::DefaultCriticalDamagePercent,
          .cash = &L::CashCriticalCoolingChance,
          .credit = &L::CreditCriticalCoolingChance};
}
template <>
constexpr Terms LineTerms<T::CriticalDamage>() {
  using L = UpgradeLineOf<T::CriticalDamage>;
  return {.base = L::DefaultCriticalAmount,
          .cash = &L::CashCriticalCoolingAmount,
          .credit = &L::CreditCriticalCoolingAmount,
          .research = &Calculators::ResearchCriticalDamageCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::CriticalCoolingAmount};
}
template <>
constexpr Terms LineTerms<T::SlowRadGrowthRate>() {
  using L = UpgradeLineOf<T::SlowRadGrowthRate>;
  return {.base = L::DefaultRadReduction, .cash = &L::CashAmount, .credit = &L::CreditAmount};
}
template <>
constexpr Terms LineTerms<T::SlowHeatGrowthRate>() {
  using L = UpgradeLineOf<T::SlowHeatGrowthRate>;
  return {.base = L::DefaultHeatReduction, .cash = &L::CashAmount, .credit = &L::CreditAmount};
}
template <>
constexpr Terms LineTerms<T::IncreaseMaxReactorHeat>() {
  using L = UpgradeLineOf<T::IncreaseMaxReactorHeat>;
  return {.base = L::DefaultMaxHeat,
          .cash = &L::CashAmount,
          .credit = &L::CreditAmount,
          .research = &Calculators::ResearchMaxReactorHeatCalculator::CurrentResearchMultiplier,
          .managerFactor = &Effects::MaxHeatPercent};
}
template <>
constexpr Terms LineTerms<T::IncreaseMoneyGrowthRate>() {
  using L = UpgradeLineOf<T::IncreaseMoneyGrowthRate>;
  return {
      .base = L::DefaultMoneyGrowth,
      .cash = &L::CashAmount,
      .credit = &L::CreditAmount,
      .research = &Calculators::ResearchIncreaseMoneyGrowthCalculator::CurrentResearchMultiplier,
      .managerFactor = &Effects::MoneyGrowthPercent,
      .fixedFactor = L::GrowthFactor};
}
template <>
constexpr Terms LineTerms<T::IncreaseCreditGrowthRate>() {
  using L = UpgradeLineOf<T::IncreaseCreditGrowthRate>;
  return {
      .base = L::DefaultCreditGrowth,
      .cash = &L::CashAmount,
      .credit = &L::CreditAmount,
      .research = &Calculators::ResearchIncreaseCreditGrowthCalculator::CurrentResearchMultiplier,
      .managerFactor = &Effects::CreditGrowthPercent,
      .fixedFactor = L::GrowthFactor};
}

// The extra levels count like bought ones: this many times the effect per level.
template <class Line>
float ManagerAmount() {
  return Line::EffectPerLevel * Line::ExtraLevels();
}

template <class Entry>
constexpr Terms TermsOf() {
  using Line = typename Entry::Line;
  Terms terms = LineTerms<Entry::type>();
  terms.name = Line::Name;
  terms.description = Line::Description;
  if constexpr (requires { Line::ExtraLevels(); }) terms.managerAmount = &ManagerAmount<Line>;
  return terms;
}

// Indexed by UpgradeType (the list is in its order).
constexpr auto kTerms =
    Calculators::UpgradeLines::Map([]<class Entry>() { return TermsOf<Entry>(); });

std::string Formula(const Terms& terms, double base, double cash, double credit, float research,
                    float managerAmount) {
  using Texts = GameTextController;
  if (terms.subtracts) return Texts::GetFormulaCashCreditSubtraction(base, cash, credit);
  std::string factors;
  if (terms.research) factors += Texts::GetFormulaResearchFactor(research);
  if (terms.managerFactor) {
    factors += Texts::AppendSingleNumber(Texts::formulaManagerFactor, *terms.managerFactor);
  }
  if (terms.fixedFactor != 1.0f) {
    factors += Texts::AppendSingleNumber(Texts::formulaFixedFactor, terms.fixedFactor);
  }
  if (terms.roundFactor) {
    const float factor = terms.roundFactor();
    if (factor != 1.0f) factors += Texts::AppendSingleNumber(*terms.roundFactorText, factor);
  }
  if (!terms.managerAmount && factors.empty()) {
    return Texts::GetFormulaCashCreditAddition(base, cash, credit);
  }
  std::string formula = terms.managerAmount
                            ? Texts::GetFormulaCashCreditManager(base, cash, credit, managerAmount)
                            : Texts::GetFormulaCashCreditGroup(base, cash, credit);
  return formula + factors;
}

UpgradeExplanation Explain(const Terms& terms) {
  using Texts = GameTextController;
  UpgradeExplanation texts;
  texts.upgradeName = terms.name;
  texts.explain = terms.description;
  const double base = terms.base;
  const double cash = terms.cash();
  const double credit = terms.credit();
  if (terms.showsBase) texts.baseAmount = Texts::GetBaseAmount(base);
  texts.cashUpgrade = Texts::GetRoundUpgradeEffect(cash);
  texts.creditUpgrade = Texts::GetCreditUpgradeEffect(credit);
  const float research = terms.research ? terms.research() : 1.0f;
  if (terms.research) texts.researchEffect = Texts::GetResearchEffect(research);
  const float managerAmount = terms.managerAmount ? terms.managerAmount() : 0.0f;
  if (terms.managerAmount && terms.managerFactor) {
    texts.managerUpgrade = Texts::GetManagerEffectAndFactor(managerAmount, *terms.managerFactor);
  } else if (terms.managerAmount) {
    texts.managerUpgrade = Texts::GetManagerUpgradEffect(managerAmount);
  } else if (terms.managerFactor) {
    texts.managerUpgrade =
        Texts::AppendSingleNumber(Texts::managerFactorEffect, *terms.managerFactor);
  }
  texts.formula = Formula(terms, base, cash, credit, research, managerAmount);
  return texts;
}

}  // namespace

std::optional<UpgradeExplanation> UpgradeExplanation::For(Calculators::UpgradeType upgradeType) {
  const auto index = static_cast<std::int64_t>(upgradeType);
  if (index < 0 || index >= static_cast<std::int64_t>(kTerms.size())) return std::nullopt;
  return Explain(kTerms[static_cast<std::size_t>(index)]);
}

}  // namespace Progression
