#include "core/text/GameTextController.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "core/gems/GemController.h"
#include "core/gems/GemPowerUps.h"
#include "core/save/SaveGameController.h"
#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"
#include "core/text/ScientificNotationNumberCache.h"
#include "core/text/TextController.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {

constexpr std::size_t kBuilderCapacity = 100;

std::string MakeBuilder() {
  std::string builder;
  builder.reserve(kBuilderCapacity);
  return builder;
}

std::string& stringBuilder1() {
  static std::string builder = MakeBuilder();
  return builder;
}

std::string& stringBuilder2() {
  static std::string builder = MakeBuilder();
  return builder;
}

const bool registered = Platform::StaticRegistry::Register(&GameTextController::ResetStatics);

// True when `text` lies in the storage of `builder`, as a previous getter's result
// passed back in does.
bool IsInside(const std::string& builder, std::string_view text) {
  if (text.empty()) return false;
  const char* begin = builder.data();
  const char* end = begin + builder.capacity();
  const std::less<const char*> before;
  return !before(text.data(), begin) && before(text.data(), end);
}

// Clears `builder` and fills `format` with `args`. The pieces are read before the
// builder is touched when one of them is the builder's own text.
const std::string& Fill(std::string& builder, std::string_view prefix, std::string_view format,
                        std::initializer_list<std::string_view> args) {
  const bool aliased = IsInside(builder, prefix) || IsInside(builder, format) ||
                       std::any_of(args.begin(), args.end(), [&builder](std::string_view arg) {
                         return IsInside(builder, arg);
                       });
  if (aliased) {
    std::string text(prefix);
    CompositeFormat::AppendFormat(text, format, args);
    builder.assign(text);
    return builder;
  }
  builder.clear();
  builder.append(prefix);
  CompositeFormat::AppendFormat(builder, format, args);
  return builder;
}

const std::string& Fill(std::string& builder, std::string_view format,
                        std::initializer_list<std::string_view> args) {
  return Fill(builder, {}, format, args);
}

const std::string& Number(double amount, int decimals = 2) {
  return NumberCache::GetTwoDecimalNumberFormatStringBuilder(amount, decimals);
}

const std::string& Scientific(double amount) {
  return ScientificNotationNumberCache::GetScientificNumberFormatStringBuilder(amount);
}

std::shared_ptr<IGameTextReadouts>& WiredReadouts() {
  static std::shared_ptr<IGameTextReadouts> readouts;
  return readouts;
}

const IGameTextReadouts& Readouts() {
  static const NoRoundTextReadouts none;
  const IGameTextReadouts* readouts = WiredReadouts().get();
  return readouts != nullptr ? *readouts : none;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

const std::string& GameTextController::AppendSingleText(std::string_view text,
                                                        std::string_view otherText) {
  return Fill(stringBuilder1(), text, {IsBlank(otherText) ? std::string_view{} : otherText});
}

const std::string& GameTextController::AppendSingleNumber(std::string_view text, double amount) {
  return Fill(stringBuilder1(), text, {Number(amount)});
}

const std::string& GameTextController::GetHeaderAmount(std::string_view symbol, double amount) {
  return Fill(stringBuilder1(), symbol, headerAmount, {Number(amount)});
}

const std::string& GameTextController::GetHeaderIncreaseRate(double amount) {
  return Fill(stringBuilder2(), headerIncreaseRate, {Number(amount, 4)});
}

const std::string& GameTextController::GetResearchComplete(std::string_view researchName) {
  return AppendSingleText(researchDone, researchName);
}

const std::string& GameTextController::GetFormula(std::string_view formulaText) {
  return AppendSingleText(formula, formulaText);
}

const std::string& GameTextController::GetAutoStartTime(float amount) {
  return AppendSingleNumber(autoStart, amount);
}

const std::string& GameTextController::GetBaseAmount(double amount) {
  return AppendSingleNumber(baseAmount, amount);
}

const std::string& GameTextController::GetResearchEffect(float mult) {
  return AppendSingleNumber(researchMult, mult);
}

const std::string& GameTextController::GetRoundUpgradeEffect(double amount) {
  return AppendSingleNumber(cashUpgrade, amount);
}

const std::string& GameTextController::GetCreditUpgradeEffect(double amount) {
  return AppendSingleNumber(creditUpgrade, amount);
}

const std::string& GameTextController::GetManagerUpgradEffect(double amount) {
  return AppendSingleNumber(managerEffect, amount);
}

const std::string& GameTextController::GetTierGemReward(double gemsEarned) {
  return AppendSingleNumber(tierGemReward, gemsEarned);
}

const std::string& GameTextController::GetTierUnlockedText(double tier) {
  return AppendSingleNumber(tierUnlockedText, tier);
}

const std::string& GameTextController::GetTierText(double tier) {
  return AppendSingleNumber(tierText, tier);
}

const std::string& GameTextController::GetCashCost(double cash) {
  return AppendSingleNumber(moneyNumber, cash);
}

const std::string& GameTextController::GetCreditCost(double credit) {
  return AppendSingleNumber(creditNumber, credit);
}

const std::string& GameTextController::GetElectricCost(double credit) {
  return AppendSingleNumber(electricitNumber, credit);
}

const std::string& GameTextController::GetFormulaCashCreditManagerResearch(
    double baseAmount, double cash, double credit, float manager, float research) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  const std::string creditText = NumberCache::GetTwoDecimalNumberFormat(credit);
  return Fill(stringBuilder1(), formulaCashCreditManagerResearch,
              {baseText, cashText, creditText, Number(manager), Scientific(research)});
}

const std::string& GameTextController::GetFormulaCashCreditManager(double baseAmount, double cash,
                                                                   double credit, float manager) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  const std::string creditText = NumberCache::GetTwoDecimalNumberFormat(credit);
  return Fill(stringBuilder1(), formulaCashCreditManager,
              {baseText, cashText, creditText, Number(manager)});
}

const std::string& GameTextController::GetFormulaCashCreditAddition(double baseAmount,
                                                                    double cashAmount,
                                                                    double CreditAmount) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  return Fill(stringBuilder1(), formulaCashCredit,
              {baseText, Number(cashAmount), Scientific(CreditAmount)});
}

const std::string& GameTextController::GetFormulaCashCreditSubtraction(double baseAmount,
                                                                       double cashAmount,
                                                                       double CreditAmount) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  return Fill(stringBuilder1(), formulaCashCreditSubtraction,
              {baseText, Number(cashAmount), Scientific(CreditAmount)});
}

const std::string& GameTextController::GetFormulaCashCreditGroup(double baseAmount, double cash,
                                                                 double credit) {
  const std::string baseText = NumberCache::GetTwoDecimalNumberFormat(baseAmount);
  const std::string cashText = NumberCache::GetTwoDecimalNumberFormat(cash);
  return Fill(stringBuilder1(), formulaCashCreditGroup, {baseText, cashText, Number(credit)});
}

const std::string& GameTextController::GetFormulaResearchFactor(float research) {
  return Fill(stringBuilder1(), formulaResearchFactor, {Scientific(research)});
}

const std::string& GameTextController::GetManagerEffectAndFactor(double amount, double factor) {
  const std::string amountText = NumberCache::GetTwoDecimalNumberFormat(amount);
  return Fill(stringBuilder1(), managerEffectAndFactor, {amountText, Number(factor)});
}

const std::string& GameTextController::GetNexTierText(double nextTierTime) {
  return Fill(stringBuilder2(), nextTier, {TextController::GetTime(nextTierTime)});
}

const std::string& GameTextController::GetGemCost(float cost) {
  return Fill(stringBuilder1(), gemCost, {Number(cost)});
}

const std::string& GameTextController::GetResearchMultipleAmount(double current, double next) {
  const std::string currentText = NumberCache::GetTwoDecimalNumberFormat(current);
  return Fill(stringBuilder1(), researchMultipleAmount, {currentText, Scientific(next)});
}

const std::string& GameTextController::GetSecAmount(double amount) {
  return Fill(stringBuilder1(), secAmount, {Number(amount)});
}

const std::string& GameTextController::GetPercentChance(double amount) {
  return Fill(stringBuilder1(), percentchance, {Number(amount)});
}

const std::string& GameTextController::GetMultipleAmount(double amount) {
  return Fill(stringBuilder1(), multipleAmount, {Number(amount)});
}

const std::string& GameTextController::GetCreditsEarnedThisRound(double creditsEarned) {
  return Fill(stringBuilder2(), creditNumber, {Scientific(creditsEarned)});
}

const std::string& GameTextController::GetLastTimeRun(float time) {
  return Fill(stringBuilder1(), lastTimePlayed, {TextController::GetTime(time)});
}

void GameTextController::SetReadouts(std::shared_ptr<IGameTextReadouts> readouts) {
  WiredReadouts() = std::move(readouts);
}

const std::string& GameTextController::GetGemUpgradeHeat() {
  return Fill(stringBuilder1(), gemUpgradeHeat, {});
}

const std::string& GameTextController::GetGemUpgradeCooling() {
  return Fill(stringBuilder1(), gemUpgradeCooling, {Number(GemPowerUps::CoolingUpgradeAmount)});
}

const std::string& GameTextController::GetGemUpgradeRegen() {
  return Fill(stringBuilder1(), gemUpgradeRegen, {Number(GemPowerUps::RegenUpgradeAmount)});
}

const std::string& GameTextController::GetHeaderMoney() {
  return GetHeaderAmount(moneySymbol, Readouts().Money());
}

const std::string& GameTextController::GetHeaderGems() {
  return GetHeaderAmount(gemsSymbol, GemController::CurrentGems());
}

const std::string& GameTextController::GetHeaderCredit() {
  return GetHeaderAmount(creditsSymbol, SaveGameController::GetCredits());
}

const std::string& GameTextController::GetHeaderElectric() {
  return GetHeaderAmount(pendingElectricSymbol, Readouts().PendingElectricity());
}

const std::string& GameTextController::GetHeaderMoneyIncrease() {
  return GetHeaderIncreaseRate(Readouts().MoneyIncrease());
}

const std::string& GameTextController::GetHeaderCreditsIncrease() {
  return GetHeaderIncreaseRate(Readouts().CreditsIncreaseRate());
}

const std::string& GameTextController::GetHeaderElectricIncrease() {
  return GetHeaderIncreaseRate(Readouts().ElectricityPerSecond());
}

const std::string& GameTextController::GetHeaderTemp() { return Number(Readouts().Temperature()); }

const std::string& GameTextController::GetTempIncrease() {
  return GetHeaderIncreaseRate(Readouts().TemperatureIncrease());
}

const std::string& GameTextController::GetMaxTemp() {
  return Fill(stringBuilder2(), headerTempMax, {Number(Readouts().MaxHeat())});
}

const std::string& GameTextController::GetRads() { return Number(Readouts().Radiation()); }

const std::string& GameTextController::GetRadsIncrease() {
  return GetHeaderIncreaseRate(Readouts().RadiationIncrease());
}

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
      decimals_ = 4;
      break;
    case Readout::MaxTemp:
      format_ = headerTempMax;
      break;
    case Readout::HeaderTemp:
    case Readout::Rads:
      format_ = "{0}";
      break;
  }
}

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
  return NumberCache::Renote(number_, value, decimals_);
}

void GameTextController::LiveReadout::Write(std::string& out) const {
  std::string number;
  number_.AppendTo(number);
  out.append(prefix_);
  CompositeFormat::AppendFormat(out, format_, {number});
}

void GameTextController::Show(Platform::Label& label, const std::shared_ptr<LiveReadout>& readout) {
  const bool changed = readout->Refresh();
  if (label.textSource() != readout.get()) {
    label.SetTextSource(readout);
  } else if (changed) {
    label.TextSourceChanged();
  }
}

void GameTextController::ResetStatics() {
  stringBuilder1().clear();
  stringBuilder2().clear();
}

}  // namespace Core
