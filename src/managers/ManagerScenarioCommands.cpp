/*
 * Drives and checks the card collection through text commands. Each handler takes its argument
 * strings and returns an empty string on success or a message saying why it failed. Handlers that
 * act on cards or read them get the live controller through Controller and turn written Ids into
 * cards through CardById, while the changes themselves go through the controller's own operations
 * or its selection event. The expect handlers change nothing and leave the comparison of numbers
 * and flags to ScenarioChecks.
 */
#include "managers/ManagerScenarioCommands.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/gems/GemController.h"
#include "core/utilities/ScenarioChecks.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "managers/ManagerExtensions.h"
#include "managers/scripts/ManagerEvents.h"

namespace Managers {

namespace {

using Arguments = std::vector<std::string>;
using Card = ManagerController::Card;
using Core::GemController;
using Core::ManagerRarity;

// The collection is tested as well as the controller, because Instance is set in Awake but
// managerCards stays null until Start. After a non-null result, handlers may dereference
// managerCards without another check.
ManagerController* Controller(std::string& error) {
  ManagerController* controller = ManagerController::Instance;
  if (!controller || !controller->managerCards) {
    error = "there is no card controller in this scene (is the main scene running?)";
    return nullptr;
  }
  return controller;
}

// The card with the Id written in `text`, or null with `error` set.
Card CardById(ManagerController& controller, const std::string& text, std::string& error) {
  std::int32_t id = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one decimal number. For "12a" the parse succeeds with 12 but stops at
  // the "a", so the end test rejects it; empty text and values beyond 32 bits fail through the
  // error code.
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
    error = "'" + text + "' is not a card Id";
    return nullptr;
  }
  Card card = controller.FindManagerById(id);
  if (!card) error = "there is no card " + text;
  return card;
}

std::string DrawManager(const Arguments& arguments) {
  if (arguments.size() != 1) return "draw-manager needs one tier: low, mid or high";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  const std::string& tier = arguments[0];
  // The tier is checked before any gems are taken, so a mistyped tier costs nothing.
  if (tier != "low" && tier != "mid" && tier != "high") {
    return "draw-manager: unknown tier '" + tier + "' (low, mid or high)";
  }
  const double price = tier == "low"   ? ManagerController::LowManagerPrice
                       : tier == "mid" ? ManagerController::MidManagerPrice
                                       : ManagerController::HighManagerPrice;
  // The purchase methods do not charge; they rely on the caller having taken the price. For "mid",
  // 200 gems go first and only then is the card drawn.
  if (!GemController::TakeFromGems(price)) return "draw-manager " + tier + ": too few gems";
  if (tier == "low") {
    controller->LowManagerPurchase();
  } else if (tier == "mid") {
    controller->MidManagerPurchase();
  } else {
    controller->HighManagerPurchase();
  }
  return {};
}

// Taps the card as the manager tab does; `equipped` is where it must end up.
std::string Toggle(const Arguments& arguments, bool equipped) {
  const char* name = equipped ? "equip-manager" : "unequip-manager";
  if (arguments.size() != 1) return std::string(name) + " needs one card Id";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  Card card = CardById(*controller, arguments[0], error);
  if (!card) return error;
  // The event below is a toggle, so this test must come first: without it, equip-manager on an
  // equipped card would unequip it.
  if (controller->IsEquipped(card) == equipped) {
    return std::string(name) + ": card " + arguments[0] + " is already " +
           (equipped ? "equipped" : "not equipped");
  }
  Managers::ManagerEvents::FireManagerSelected(card);
  // The event hands back no result here, so success is judged by where the card now is.
  if (controller->IsEquipped(card) != equipped) {
    return std::string(name) + " " + arguments[0] + ": refused (every slot is taken)";
  }
  return {};
}

std::string MergeManagers(const Arguments& arguments) {
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  // These are copies of the shared pointers, so they stay valid while the merge removes two of the
  // cards from the owned list.
  Card picks[3];
  if (arguments.size() == 1 && arguments[0] == "matching") {
    const auto& owned = controller->managerCards->UnassignedCards;
    // Finds the earliest owned card that has two later matches. Starting b at a + 1 keeps the
    // three different and still misses no group, since a group's first member sees the others.
    // With one rarity and stars 2, 1, 2, 2, the picks are indices 0, 2 and 3, and the card at
    // index 0 is the one that survives the merge.
    for (std::size_t a = 0; a < owned.size() && !picks[0]; ++a) {
      // Cards at the star limit cannot merge, so picking them would hide a valid group further on.
      if (owned[a]->StarLevel >= controller->GetMaxStarLevel()) continue;
      std::size_t found = 0;
      Card match[2];
      for (std::size_t b = a + 1; b < owned.size() && found < 2; ++b) {
        if (ManagerExtensions::AreManagersEqual(*owned[a], *owned[b])) match[found++] = owned[b];
      }
      if (found == 2) picks[0] = owned[a], picks[1] = match[0], picks[2] = match[1];
    }
    if (!picks[0]) return "merge-managers: no three owned cards can merge";
  } else if (arguments.size() == 3) {
    // Only the existence of each Id is checked here; a repeated Id, an equipped card or a mismatch
    // is left for the controller to refuse.
    for (std::size_t i = 0; i < 3; ++i) {
      picks[i] = CardById(*controller, arguments[i], error);
      if (!picks[i]) return error;
    }
  } else {
    return "merge-managers needs three card Ids or the word matching";
  }
  if (!controller->MergeManagers(picks[0], picks[1], picks[2])) {
    return "merge-managers: refused (three different owned cards of the same stars and rarity, "
           "below the most stars, are needed)";
  }
  return {};
}

std::string SellManagers(const Arguments& arguments) {
  if (arguments.empty()) return "sell-managers needs card Ids or the word all";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  ManagerController::CardList list;
  if (arguments.size() == 1 && arguments[0] == "all") {
    // A copy is needed, because SellManager empties the list it is given and takes the sold cards
    // out of the owned list.
    list = controller->managerCards->UnassignedCards;
  } else {
    // Every Id is resolved before anything is sold, so one bad Id leaves the collection unchanged.
    // Equipped cards are reported here because SellManager would skip them silently.
    for (const std::string& text : arguments) {
      Card card = CardById(*controller, text, error);
      if (!card) return error;
      if (controller->IsEquipped(card)) return "sell-managers: card " + text + " is equipped";
      list.push_back(std::move(card));
    }
  }
  controller->SellManager(list);
  return {};
}

std::string BuySlot(const Arguments& arguments) {
  if (!arguments.empty()) return "buy-manager-slot takes no arguments";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  if (!controller->BuyNewManagerSlot()) {
    // A refused purchase leaves the slots unchanged, so the cost read now is still the price that
    // was refused. The cast drops any fraction from the message.
    return "buy-manager-slot: too few gems for " +
           std::to_string(static_cast<std::int64_t>(controller->GetManagerSlotCost()));
  }
  return {};
}

std::string ExpectManagers(const Arguments& arguments) {
  if (arguments.size() != 2) return "expect-managers needs a field and a value";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  const auto& cards = *controller->managerCards;
  const std::string& field = arguments[0];
  // A double lets all four fields share the one numeric check at the end.
  double actual = 0;
  if (field == "owned") {
    actual = cards.TotalUnassignedCards();
  } else if (field == "equipped") {
    actual = cards.TotalAssignedCards();
  } else if (field == "slots") {
    actual = cards.CurrentCardSlots;
  } else if (field == "next-id") {
    actual = cards.CurrentManagerIdCounter;
  } else {
    return "expect-managers: unknown field '" + field + "'";
  }
  return ScenarioChecks::CheckNumber("expect-managers", field, actual, arguments[1]);
}

std::string ExpectManager(const Arguments& arguments) {
  if (arguments.size() != 3) return "expect-manager needs a card Id, a field and a value";
  std::string error;
  ManagerController* controller = Controller(error);
  if (!controller) return error;
  Card card = CardById(*controller, arguments[0], error);
  if (!card) return error;
  const std::string& field = arguments[1];
  const std::string& wanted = arguments[2];
  if (field == "stars") {
    return ScenarioChecks::CheckNumber("expect-manager", field, card->StarLevel, wanted);
  }
  if (field == "equipped") {
    return ScenarioChecks::CheckBool("expect-manager", field, controller->IsEquipped(card), wanted);
  }
  if (field == "rarity") {
    static constexpr std::pair<std::string_view, ManagerRarity> kRarities[] = {
        {"Common", ManagerRarity::Common},
        {"Rare", ManagerRarity::Rare},
        {"Legendary", ManagerRarity::Legendary}};
    // Names match by exact case. A known rarity that differs from the card's is reported as a
    // mismatch, while an unknown word such as "rare" falls out of the loop to the usage message.
    for (const auto& [name, rarity] : kRarities) {
      if (name != wanted) continue;
      if (card->Rarity == rarity) return {};
      return "card " + arguments[0] + " is not " + wanted;
    }
    return "expect-manager rarity needs Common, Rare or Legendary";
  }
  return "expect-manager: unknown field '" + field + "'";
}

// Needs no controller, since the effects are static values that can be read without one.
std::string ExpectEffect(const Arguments& arguments) {
  if (arguments.size() != 2) return "expect-effect needs an effect name and a value";
  using E = GameWideManagerEffects;
  // The table holds addresses rather than values, so each check reads the effect as it is at that
  // moment even though the table is built only once.
  static constexpr std::pair<std::string_view, float*> kEffects[] = {
      {"ArmorPercent", &E::ArmorPercent},
      {"HealthPercent", &E::HealthPercent},
      {"HealthRegenPercent", &E::HealthRegenPercent},
      {"CoolingPercent", &E::CoolingPercent},
      {"MaxHeatPercent", &E::MaxHeatPercent},
      {"CreditGrowthPercent", &E::CreditGrowthPercent},
      {"MoneyGrowthPercent", &E::MoneyGrowthPercent},
      {"CriticalCoolingAmount", &E::CriticalCoolingAmount},
      {"DodgeTime", &E::DodgeTime},
      {"SpeedTime", &E::SpeedTime},
      {"PlusArmor", &E::PlusArmor},
      {"PlusHealth", &E::PlusHealth},
      {"PlusHealthRegen", &E::PlusHealthRegen},
      {"PlusCooling", &E::PlusCooling},
      {"PlusSpeed", &E::PlusSpeed},
      {"PlusCreditGrowth", &E::PlusCreditGrowth},
      {"PlusCashGrowth", &E::PlusCashGrowth},
      {"PlusMaxHeat", &E::PlusMaxHeat}};
  for (const auto& [name, value] : kEffects) {
    if (name == arguments[0]) {
      return ScenarioChecks::CheckNumber("expect-effect", name, *value, arguments[1]);
    }
  }
  return "expect-effect: unknown effect '" + arguments[0] + "'";
}

}  // namespace

// Registering touches no controller; handlers look it up on each call, so commands can be
// registered before the scene has one.
void RegisterScenarioCommands(
    const std::function<void(std::string name, ScenarioHandler handler)>& registerCommand) {
  registerCommand("draw-manager", DrawManager);
  // The lambdas fix the wanted end state, which lets one Toggle serve both commands.
  registerCommand("equip-manager", [](const Arguments& a) { return Toggle(a, true); });
  registerCommand("unequip-manager", [](const Arguments& a) { return Toggle(a, false); });
  registerCommand("merge-managers", MergeManagers);
  registerCommand("sell-managers", SellManagers);
  registerCommand("buy-manager-slot", BuySlot);
  registerCommand("expect-managers", ExpectManagers);
  registerCommand("expect-manager", ExpectManager);
  registerCommand("expect-effect", ExpectEffect);
}

}  // namespace Managers
