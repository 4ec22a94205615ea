/*
 * Turns card data into the texts the card widgets show. An ability kind picks a format string from
 * a table, its value is written as a percentage or a plain number, and the result fills the
 * format's {0}. The remaining texts come from the card's rarity and name, from a gem count, or
 * from the card controller's current slot price.
 */
#include "managers/scripts/ManagerTextController.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/text/CompositeFormat.h"
#include "core/text/DecimalText.h"
#include "managers/ManagerController.h"
#include "platform/render/RichText.h"

namespace Managers {

namespace {

using Core::AbilityType;
using Core::CompositeFormat;
using Core::DecimalText;

// The format of each ability kind, by its number.
const std::string* FormatOf(AbilityType abilityType) {
  using T = ManagerTextController;
  // Indexed by the kind's number, so the entries must stay in the enum's order. Slot 0 is NONE,
  // which has no text.
  static const std::array<const std::string*, Core::kAbilityTypeLast + 1> formats = {
      nullptr,
      &T::ArmorPercent,
      &T::HealthPercent,
      &T::HealthRegenPercent,
      &T::CoolingPercent,
      &T::MaxHeatPercent,
      &T::CreditGrowthPercent,
      &T::MoneyGrowthPercent,
      &T::CriticalCoolingAmount,
      &T::DodgeTime,
      &T::Speedtime,
      &T::PlusArmor,
      &T::PlusHealth,
      &T::PlusHealthRegen,
      &T::PlusCooling,
      &T::PlusSpeed,
      &T::PlusCreditGrowth,
      &T::PlusCashGrowth,
      &T::PlusMaxHeat,
  };
  // The range check comes before the lookup, so a number outside the table never indexes it.
  return Core::IsEffectKind(abilityType) ? formats[static_cast<std::size_t>(abilityType)] : nullptr;
}

// A float in the general form of at most seven significant digits, trailing zeros
// dropped, an exponent written "E+07".
std::string General7(float value) {
  // Room enough for a sign, seven digits, a point and an exponent, so the conversion cannot run
  // out of space. 2.5 gives "2.5" and 10000000 gives "1E+07".
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, written.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace

std::string ManagerTextController::GetAbilityText(AbilityType abilityType, float multiplier) {
  std::string out;
  const std::string* format = FormatOf(abilityType);
  if (format == nullptr) return out;
  std::string number;
  // Kinds 1 to 10 are the percent kinds, ArmorPercent to Speedtime; from 11, PlusArmor, the value
  // is shown as it is.
  if (static_cast<int>(abilityType) <= 10) {
    // The value adds to a multiplier of base 1: 0.05 is 5 % more.
    const double percent = static_cast<double>(multiplier) * 100.0;
    // Rounding to two decimals also hides float error: 0.15 is stored as about 0.150000006 and
    // still reads "15". A value that is not finite leaves the number empty, and the format's other
    // words still appear.
    if (std::isfinite(percent)) DecimalText::AppendFixedHalfAway(number, percent, 2, true);
  } else if (std::isfinite(multiplier)) {
    number = General7(multiplier);
  }
  CompositeFormat::AppendFormat(out, *format, {number});
  return out;
}

const std::string& ManagerTextController::GetManagerRarityNameText(Core::ManagerRarity manager) {
  static const std::string none;
  switch (manager) {
    case Core::ManagerRarity::Common:
      return common;
    case Core::ManagerRarity::Rare:
      return rare;
    case Core::ManagerRarity::Legendary:
      return legendary;
  }
  return none;
}

std::string ManagerTextController::GetCardSlotUnlockCost() {
  std::string out;
  if (!ManagerController::Instance) return out;
  // The cast drops any fraction, so the label shows whole gems.
  const auto price = static_cast<std::int64_t>(ManagerController::Instance->GetManagerSlotCost());
  CompositeFormat::AppendFormat(out, BuyCardSlot, {std::to_string(price)});
  return out;
}

std::string ManagerTextController::GetSellManagersConfirmText(std::int32_t managerCount) {
  std::string out;
  CompositeFormat::AppendFormat(out, sellManagersConfirm,
                                {GameTextController::GetGemCost(static_cast<float>(managerCount))});
  return out;
}

std::string ManagerTextController::GetManagerNameText(const Core::ManagerModel& manager) {
  return Platform::EscapeRichText(manager.ManagerName.value_or(""));
}

}  // namespace Managers
