/*
 * Turns game values into the strings shown on screen. Most getters convert their amounts to number
 * texts and pass these with a template to Fill, which makes one string; the header getters first
 * fetch the current value from the readout port, the save or the gem controller. LiveReadout
 * splits the same work in two: Refresh notes a value's number, and Write composes the text when it
 * is asked for. Show ties both to a label and depends on Refresh running first. Number texts share
 * NumberCache's memo, so a getter call can change shared state although it looks like a pure
 * function.
 */
#include "core/text/GameTextController.h"

#include <initializer_list>

#include "core/Ports.h"
#include "core/gems/GemController.h"
#include "core/gems/GemPowerUps.h"
#include "core/save/SaveGameController.h"
#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"
#include "core/text/ScientificNotationNumberCache.h"
#include "core/text/TextController.h"

namespace Core {
namespace {

// `prefix`, then `format` filled with `args`.
std::string Fill(std::string_view prefix, std::string_view format,
                 std::initializer_list<std::string_view> args) {
  // A capacity hint that saves regrowth while formatting. Placeholders are counted too, so it runs
  // slightly high: "<sprite=2>", " {0}" and "1.23K" reserve 10 + 4 + 5 = 19 characters for a text
  // of 16.
  std::size_t size = prefix.size() + format.size();
  for (std::string_view arg : args) size += arg.size();
  std::string text;
  text.reserve(size);
  // The prefix is copied as it stands, outside the formatter, so braces in it would not count as
  // placeholders.
  text.append(prefix);
  CompositeFormat::AppendFormat(text, format, args);
  return text;
}

// The arguments are views, often of temporary strings made in the caller's braces. Those live
// until the caller's full expression ends, which is long enough because the result is a finished
// string; keeping the list beyond the call would leave dangling views.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> args) {
  return Fill({}, format, args);
}

// `decimals` matters only below a magnitude of 1000, and a value other than 4 counts as 2. From
// 1000 up the suffix form applies: 1234.5 gives "1.23K". Exactly 0 gives "0", but a nonzero amount
// that rounds to zero at its decimals, such as 0.001 at two, is written as an empty text.
std::string Number(double amount, int decimals = 2) {
  return NumberCache::GetTwoDecimalNumberFormatStringBuilder(amount, decimals);
}

// Not interchangeable with Number even for small values: 0.98 is "0.98" here and ".98" there.
std::string Scientific(double amount) {
  return ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(amount);
}

// The port is looked up at each call, so a newly wired one takes effect at the next read. It must
// be set, as the pointer is dereferenced without a check.
const IGameTextReadouts& Readouts() { return *Ports::Current().textReadouts; }

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

// A blank text still goes in as an empty argument, so {0} has something to take: "Formula: {0}"
// with two spaces becomes "Formula: ".
std::string GameTextController::AppendSingleText(std::string_view text,
                                                 std::string_view otherText) {
  return Fill(text, {IsBlank(otherText) ? std::string_view{} : otherText});
}

std::string GameTextController::AppendSingleNumber(std::string_view text, double amount) {
  return Fill(text, {Number(amount)});
}

std::string GameTextController::GetHeaderAmount(std::string_view symbol, double amount) {
  return Fill(symbol, headerAmount, {Number(amount)});
}

// Four decimals keep slow rates visible: 0.0012 would vanish at two.
std::string GameTextController::GetHeaderIncreaseRate(double amount) {
  return Fill(headerIncreaseRate, {Number(amount, 4)});
}

std::string GameTextController::GetResearchComplete(std::string_view researchName) {
  return AppendSingleText(researchDone, researchName);
}

std::string GameTextController::GetFormula(std::string_view formulaText) {
  return AppendSingleText(formula, formulaText);
}

// The float widens to double, and rounding to two decimals hides the widening error: 0.1f still
// reads ".1".
std::string GameTextController::GetAutoStartTime(float amount) {
  return AppendSingleNumber(autoStart, amount);
}

// `baseAmount` is the class's template here; the formula getters below have a parameter of the
// same name that hides it.
std::string GameTextController::GetBaseAmount(double amount) {
  return AppendSingleNumber(baseAmount, amount);
}

std::string GameTextController::GetResearchEffect(float mult) {
  return AppendSingleNumber(researchMult, mult);
}

std::string GameTextController::GetRoundUpgradeEffect(double amount) {
  return AppendSingleNumber(cashUpgrade, amount);
}

std::string GameTextController::GetCreditUpgradeEffect(double amount) {
  return AppendSingleNumber(creditUpgrade, amount);
}

std::string GameTextController::GetManagerUpgradEffect(double amount) {
  return AppendSingleNumber(managerEffect, amount);
}

std::string GameTextController::GetTierGemReward(double gemsEarned) {
  return AppendSingleNumber(tierGemReward, gemsEarned);
}

// The tier goes through the ordinary number text, so 5 reads "Tier 5 unlocked!" but 1000 would
// read "Tier 1K unlocked!".
std::string GameTextController::GetTierUnlockedText(double tier) {
  return AppendSingleNumber(tierUnlockedText, tier);
}

std::string GameTextController::GetTierText(double tier) {
  return AppendSingleNumber(tierText, tier);
}

std::string GameTextController::GetCashCost(double cash) {
  return AppendSingleNumber(moneyNumber, cash);
}

std::string GameTextController::GetCreditCost(double credit) {
  return AppendSingleNumber(creditNumber, credit);
}

std::string GameTextController::GetElectricCost(double credit) {
  return AppendSingleNumber(electricitNumber, credit);
}

// Only displays the terms and computes no result. The order in the braces decides which
// placeholder each text fills, so it must follow the template's {0} to {4}.
std::string GameTextController::GetFormulaCashCreditManagerResearch(double baseAmount, double cash,
                                                                    double credit, float manager,
                                                                    float research) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  const std::string creditText = NumberCache::GetTwoDecimalNumberFormat(credit);
  return Fill(formulaCashCreditManagerResearch,
              {baseText, cashText, creditText, Number(manager), Scientific(research)});
}

std::string GameTextController::GetFormulaCashCreditManager(double baseAmount, double cash,
                                                            double credit, float manager) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  const std::string creditText = NumberCache::GetTwoDecimalNumberFormat(credit);
  return Fill(formulaCashCreditManager, {baseText, cashText, creditText, Number(manager)});
}

std::string GameTextController::GetFormulaCashCreditAddition(double baseAmount, double cashAmount,
                                                             double CreditAmount) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  return Fill(formulaCashCredit, {baseText, Number(cashAmount), Scientific(CreditAmount)});
}

// The template supplies the minus signs, so the amounts are passed as positive numbers; a cash
// amount of -5 would read "--5".
std::string GameTextController::GetFormulaCashCreditSubtraction(double baseAmount,
                                                                double cashAmount,
                                                                double CreditAmount) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  return Fill(formulaCashCreditSubtraction,
              {baseText, Number(cashAmount), Scientific(CreditAmount)});
}

std::string GameTextController::GetFormulaCashCreditGroup(double baseAmount, double cash,
                                                          double credit) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  return Fill(formulaCashCreditGroup, {baseText, cashText, Number(credit)});
}

// The text starts with " * ", so it can be appended directly behind a closing parenthesis such as
// the one GetFormulaCashCreditGroup ends with.
std::string GameTextController::GetFormulaResearchFactor(float research) {
  return Fill(formulaResearchFactor, {Scientific(research)});
}

std::string GameTextController::GetManagerEffectAndFactor(double amount, double factor) {
  const std::string amountText = NumberCache::GetTwoDecimalNumberFormat(amount);
  return Fill(managerEffectAndFactor, {amountText, Number(factor)});
}

std::string GameTextController::GetNexTierText(double nextTierTime) {
  return Fill(nextTier, {TextController::GetTime(nextTierTime)});
}

std::string GameTextController::GetGemCost(float cost) { return Fill(gemCost, {Number(cost)}); }

std::string GameTextController::GetResearchMultipleAmount(double current, double next) {
  const std::string currentText = NumberCache::GetTwoDecimalNumberFormat(current);
  return Fill(researchMultipleAmount, {currentText, Scientific(next)});
}

std::string GameTextController::GetSecAmount(double amount) {
  return Fill(secAmount, {Number(amount)});
}

// The amount is already in percent and is not scaled: 25 gives "25%", 0.25 gives ".25%".
std::string GameTextController::GetPercentChance(double amount) {
  return Fill(percentchance, {Number(amount)});
}

std::string GameTextController::GetMultipleAmount(double amount) {
  return Fill(multipleAmount, {Number(amount)});
}

// Shares its template with GetCreditCost, including the trailing space, but differs in number
// style.
std::string GameTextController::GetCreditsEarnedThisRound(double creditsEarned) {
  return Fill(creditNumber, {Scientific(creditsEarned)});
}

std::string GameTextController::GetLastTimeRun(float time) {
  return Fill(lastTimePlayed, {TextController::GetTime(time)});
}

// The 50% is fixed in the template, whereas the next two getters take their numbers from
// GemPowerUps.
std::string GameTextController::GetGemUpgradeHeat() { return Fill(gemUpgradeHeat, {}); }

std::string GameTextController::GetGemUpgradeCooling() {
  return Fill(gemUpgradeCooling, {Number(GemPowerUps::CoolingUpgradeAmount)});
}

std::string GameTextController::GetGemUpgradeRegen() {
  return Fill(gemUpgradeRegen, {Number(GemPowerUps::RegenUpgradeAmount)});
}

std::string GameTextController::GetHeaderMoney() {
  return GetHeaderAmount(moneySymbol, Readouts().Money());
}

std::string GameTextController::GetHeaderGems() {
  return GetHeaderAmount(gemsSymbol, GemController::CurrentGems());
}

std::string GameTextController::GetHeaderCredit() {
  return GetHeaderAmount(creditsSymbol, SaveGameController::GetCredits());
}

std::string GameTextController::GetHeaderElectric() {
  return GetHeaderAmount(pendingElectricSymbol, Readouts().PendingElectricity());
}

std::string GameTextController::GetHeaderMoneyIncrease() {
  return GetHeaderIncreaseRate(Readouts().MoneyIncrease());
}

std::string GameTextController::GetHeaderCreditsIncrease() {
  return GetHeaderIncreaseRate(Readouts().CreditsIncreaseRate());
}

std::string GameTextController::GetHeaderElectricIncrease() {
  return GetHeaderIncreaseRate(Readouts().ElectricityPerSecond());
}

std::string GameTextController::GetHeaderTemp() { return Number(Readouts().Temperature()); }

std::string GameTextController::GetTempIncrease() {
  return GetHeaderIncreaseRate(Readouts().TemperatureIncrease());
}

std::string GameTextController::GetMaxTemp() {
  return Fill(headerTempMax, {Number(Readouts().MaxHeat())});
}

std::string GameTextController::GetRads() { return Number(Readouts().Radiation()); }

std::string GameTextController::GetRadsIncrease() {
  return GetHeaderIncreaseRate(Readouts().RadiationIncrease());
}

// The prefix and format must match those of the getter for the same readout, or the label and the
// getter would show different texts. Both are views of static strings or literals, so nothing is
// copied. A new Readout value needs a case here and in Refresh; without one its format stays empty
// and its value 0.
GameTextController::LiveReadout::LiveReadout(Readout which) : which_(which), decimals_(2) {
  switch (which) {
    case Readout::HeaderMoney:
      prefix_ = moneySymbol;
      format_ = headerAmount;
      break;
    case Readout::HeaderCredit:
      prefix_ = creditsSymbol;
      format_ = headerAmount;
      break;
    case Readout::HeaderElectric:
      prefix_ = pendingElectricSymbol;
      format_ = headerAmount;
      break;
    case Readout::HeaderMoneyIncrease:
    case Readout::HeaderCreditsIncrease:
    case Readout::HeaderElectricIncrease:
    case Readout::TempIncrease:
    case Readout::RadsIncrease:
      format_ = headerIncreaseRate;
      // Same precision as GetHeaderIncreaseRate.
      decimals_ = 4;
      break;
    case Readout::MaxTemp:
      format_ = headerTempMax;
      break;
    case Readout::HeaderTemp:
    case Readout::Rads:
      // A bare placeholder lets Write treat plain numbers like the other readouts.
      format_ = "{0}";
      break;
  }
}

// Fetches the value from the same source as the matching getter, but builds no string.
bool GameTextController::LiveReadout::Refresh() {
  const IGameTextReadouts& values = Readouts();
  double value = 0;
  switch (which_) {
    case Readout::HeaderMoney:
      value = values.Money();
      break;
    case Readout::HeaderMoneyIncrease:
      value = values.MoneyIncrease();
      break;
    case Readout::HeaderCredit:
      value = SaveGameController::GetCredits();
      break;
    case Readout::HeaderCreditsIncrease:
      value = values.CreditsIncreaseRate();
      break;
    case Readout::HeaderElectric:
      value = values.PendingElectricity();
      break;
    case Readout::HeaderElectricIncrease:
      value = values.ElectricityPerSecond();
      break;
    case Readout::HeaderTemp:
      value = values.Temperature();
      break;
    case Readout::TempIncrease:
      value = values.TemperatureIncrease();
      break;
    case Readout::MaxTemp:
      value = values.MaxHeat();
      break;
    case Readout::Rads:
      value = values.Radiation();
      break;
    case Readout::RadsIncrease:
      value = values.RadiationIncrease();
      break;
  }
  // Identical bits return false early while the memo's epoch stands; otherwise the newly noted
  // number is compared with the old. Large values can differ without a change: 12345.2 and 12345.7
  // share the five-digit key 12345, so a memo hit yields the same text.
  return NumberCache::Renote(number_, value, decimals_);
}

// Uses the number noted by the last Refresh and never the live value, so later changes stay unseen
// until the next one. The text is added behind whatever `out` already holds.
void GameTextController::LiveReadout::Write(std::string& out) const {
  std::string number;
  number_.AppendTo(number);
  out.append(prefix_);
  CompositeFormat::AppendFormat(out, format_, {number});
}

// Refresh comes first so that the label never gets a readout without a noted number. It also uses
// up the change: if two labels shared one readout, the first call would report it and the second
// would find nothing new, so each label needs its own. `readout` must not be null.
void GameTextController::Show(Platform::Label& label, const std::shared_ptr<LiveReadout>& readout) {
  const bool changed = readout->Refresh();
  if (label.textSource() != readout.get()) {
    // Attached even when the number is unchanged, because the label was showing something else.
    label.SetTextSource(readout);
  } else if (changed) {
    // Already attached, so the label only has to be told that its text is outdated; with no change
    // it is left alone.
    label.TextSourceChanged();
  }
}

}  // namespace Core
