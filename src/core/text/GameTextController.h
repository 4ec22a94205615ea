#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text/IGameTextReadouts.h"
#include "core/text/NumberCache.h"
#include "platform/ui/Label.h"

namespace Core {

// The game's English screen texts and the getters that fill them. Each getter
// returns its text as a string of its own.
//
// Numbers are written with the abbreviated number text (two decimals unless said),
// the scientific number text or the duration text. Main thread only (the number
// texts' memo is the main thread's).
class GameTextController {
 public:
  GameTextController() = delete;

  // Inline sprite tags of the currencies, composed into the texts below and into
  // other classes' texts.
  static inline const std::string moneySymbol = "<sprite=2>";
  static inline const std::string creditsSymbol = "<sprite=5>";
  static inline const std::string gemsSymbol = "<sprite=0>";
  static inline const std::string electricSymbol = "<sprite=16>";         // banked electricity
  static inline const std::string pendingElectricSymbol = "<sprite=14>";  // pending electricity

  static inline const std::string creditNumber = creditsSymbol + " {0} ";
  static inline const std::string moneyNumber = moneySymbol + " {0}";
  static inline const std::string electricitNumber = electricSymbol + " {0}";
  // Shown in place of the price of an upgrade line at its cap.
  static inline const std::string finished = "Finished!";
  static inline const std::string headerIncreaseRate = "+{0}/<size=75%>s</size>";
  static inline const std::string headerTempMax = "/ {0}";
  static inline const std::string headerAmount = " {0}";
  static inline const std::string lastTimePlayed = "Last time played: {0}";
  static inline const std::string nextTier = "Next tier at {0} longest time";
  static inline const std::string percentchance = "{0}%";
  static inline const std::string multipleAmount = "x{0}";
  static inline const std::string secAmount = "{0}/sec";
  static inline const std::string gemCost = gemsSymbol + " {0}";
  static inline const std::string researchMultipleAmount = "x{0} > x{1}";
  static inline const std::string reviveText = "Revive";
  static inline const std::string gemUpgradeHeat = "50% Heat";
  static inline const std::string gemUpgradeCooling = "x{0} Cooling";
  static inline const std::string gemUpgradeRegen = "x{0} Regen";
  static inline const std::string tierText = "Tier: {0}";
  static inline const std::string tierUnlockedText = "Tier {0} unlocked!";
  static inline const std::string tierGemReward = gemsSymbol + " Earned: {0}";
  static inline const std::string baseAmount = "Base: {0}";
  static inline const std::string cashUpgrade = moneySymbol + " Upgrade: {0}";
  static inline const std::string creditUpgrade = creditsSymbol + " Upgrade: {0}";
  static inline const std::string managerEffect = "Manager Effect: {0}";
  static inline const std::string formula = "Formula: {0}";
  static inline const std::string formulaCashCredit =
      "Base-{0} + " + moneySymbol + "-{1} + " + creditsSymbol + "-{2}";
  static inline const std::string formulaCashCreditSubtraction =
      "Base-{0} - " + moneySymbol + "-{1} - " + creditsSymbol + "-{2}";
  static inline const std::string formulaCashCreditManagerResearch =
      "(Base-{0} + " + moneySymbol + "-{1} + " + creditsSymbol +
      "-{2} + Manager-{3}) * Research-{4}";
  static inline const std::string formulaCashCreditManager =
      "(Base-{0} + " + moneySymbol + "-{1} + " + creditsSymbol + "-{2} + Manager-{3})";
  // The explanation window's parts for lines whose value the formulas above do not
  // cover: a sum without a manager term, and the factors that scale a sum.
  static inline const std::string formulaCashCreditGroup =
      "(Base-{0} + " + moneySymbol + "-{1} + " + creditsSymbol + "-{2})";
  static inline const std::string formulaResearchFactor = " * Research-{0}";
  static inline const std::string formulaManagerFactor = " * Manager-x{0}";
  static inline const std::string formulaPowerUpFactor = " * Power-up-x{0}";
  static inline const std::string formulaGameSpeedFactor = " * Game speed-x{0}";
  static inline const std::string formulaFixedFactor = " * {0}";
  static inline const std::string managerFactorEffect = "Manager Effect: x{0}";
  static inline const std::string managerEffectAndFactor = "Manager Effect: +{0}, x{1}";
  static inline const std::string researchMult = "Research Multiplier: {0}";
  static inline const std::string autoStart = "Starting in : {0}";
  static inline const std::string researchDone = "Research {0} Complete!";

  // `text` with `otherText`; a blank `otherText` (empty, or only spaces,
  // tabs and line breaks) is written as nothing.
  static std::string AppendSingleText(std::string_view text, std::string_view otherText);
  // `text` with the number of `amount`.
  static std::string AppendSingleNumber(std::string_view text, double amount);
  // `symbol`, a space and the number of `amount` ("<sprite=2> 1.23K").
  static std::string GetHeaderAmount(std::string_view symbol, double amount);
  // A rate per second with up to four decimals ("+.0123/<size=75%>s</size>").
  static std::string GetHeaderIncreaseRate(double amount);

  static std::string GetResearchComplete(std::string_view researchName);
  static std::string GetFormula(std::string_view formulaText);
  // A number of seconds, written as a number, not as a duration.
  static std::string GetAutoStartTime(float amount);
  static std::string GetBaseAmount(double amount);
  static std::string GetResearchEffect(float mult);
  static std::string GetRoundUpgradeEffect(double amount);
  static std::string GetCreditUpgradeEffect(double amount);
  static std::string GetManagerUpgradEffect(double amount);
  static std::string GetTierGemReward(double gemsEarned);
  static std::string GetTierUnlockedText(double tier);
  static std::string GetTierText(double tier);
  static std::string GetCashCost(double cash);
  static std::string GetCreditCost(double credit);
  // `credit` is an amount of electricity.
  static std::string GetElectricCost(double credit);
  // {0} to {3} abbreviated, {4} scientific.
  static std::string GetFormulaCashCreditManagerResearch(double baseAmount, double cash,
                                                         double credit, float manager,
                                                         float research);
  static std::string GetFormulaCashCreditManager(double baseAmount, double cash, double credit,
                                                 float manager);
  // {0} and {1} abbreviated, {2} scientific.
  static std::string GetFormulaCashCreditAddition(double baseAmount, double cashAmount,
                                                  double CreditAmount);
  static std::string GetFormulaCashCreditSubtraction(double baseAmount, double cashAmount,
                                                     double CreditAmount);
  // All abbreviated.
  static std::string GetFormulaCashCreditGroup(double baseAmount, double cash, double credit);
  // Scientific.
  static std::string GetFormulaResearchFactor(float research);
  // Both abbreviated: what the manager cards add to a line's sum and the factor they
  // scale it by.
  static std::string GetManagerEffectAndFactor(double amount, double factor);
  // The duration text of `nextTierTime` seconds.
  static std::string GetNexTierText(double nextTierTime);
  static std::string GetGemCost(float cost);
  // {0} abbreviated, {1} scientific: 0.99 and 0.98 give "x.99 > x0.98".
  static std::string GetResearchMultipleAmount(double current, double next);
  static std::string GetSecAmount(double amount);
  static std::string GetPercentChance(double amount);
  static std::string GetMultipleAmount(double amount);
  // Scientific ("<sprite=5> 1.23E04 ").
  static std::string GetCreditsEarnedThisRound(double creditsEarned);
  // The duration text of `time` seconds.
  static std::string GetLastTimeRun(float time);

  // The readouts below read the round's and the rods' live values through the core's
  // port textReadouts; its stand-in shows no round (NoRoundTextReadouts).

  // Gem power-ups and readouts: they read the current values at the call.
  static std::string GetGemUpgradeHeat();
  static std::string GetGemUpgradeCooling();
  static std::string GetGemUpgradeRegen();
  // The round's cash, the gems, the saved credits, the pending electricity.
  static std::string GetHeaderMoney();
  static std::string GetHeaderGems();
  static std::string GetHeaderCredit();
  static std::string GetHeaderElectric();
  // The growth rates per second.
  static std::string GetHeaderMoneyIncrease();
  static std::string GetHeaderCreditsIncrease();
  // The rods' pending electricity per second; 0 without the scene's rods controller.
  static std::string GetHeaderElectricIncrease();
  // The reactor's heat.
  static std::string GetHeaderTemp();
  static std::string GetTempIncrease();
  // "/ " and the reactor's maximum heat.
  static std::string GetMaxTemp();
  // The radiation.
  static std::string GetRads();
  static std::string GetRadsIncrease();

  // The readouts of the getters from GetHeaderMoney() on (but the gems) as texts that
  // are written only when a label reads them (Platform::Label::SetTextSource).
  enum class Readout {
    HeaderMoney,
    HeaderMoneyIncrease,
    HeaderCredit,
    HeaderCreditsIncrease,
    HeaderElectric,
    HeaderElectricIncrease,
    HeaderTemp,
    TempIncrease,
    MaxTemp,
    Rads,
    RadsIncrease,
  };
  class LiveReadout final : public Platform::TextSource {
   public:
    explicit LiveReadout(Readout which);
    // Reads the readout's value now and notes its number (NumberCache::Renote), as
    // the readout's getter would: the text written later is the one the getter gave
    // now. True when the text may have changed since the last refresh.
    bool Refresh();
    void Write(std::string& out) const override;

   private:
    Readout which_;
    std::string_view prefix_;
    std::string_view format_;
    std::int32_t decimals_;
    NumberText number_;
  };
  // Refreshes `readout` and makes it the text of `label` when that may have changed.
  static void Show(Platform::Label& label, const std::shared_ptr<LiveReadout>& readout);
};

}  // namespace Core
