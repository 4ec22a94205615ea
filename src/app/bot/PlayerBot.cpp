/*
 * Plays the game as a person would, through its buttons and purchase calls, as a state machine
 * that Step advances once per engine frame. The phases run from waiting for the menu to the menu,
 * the round, the time after it and back to the menu. The lazy strategy only buys the cheapest
 * credit levels between rounds; the careful one compares purchases by how much each raises
 * LnStrength on a copy of the live build, and Shop picks among them by gain per cost. What a round
 * teaches (its cash purchases and its credit income) is kept in RecordRound and steers the choices
 * made before the next one.
 */
#include "app/bot/PlayerBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/bot/LiveGame.h"
#include "calculators/UpgradeLines.h"
#include "calculators/research/ResearchLines.h"
#include "core/gems/GemController.h"
#include "core/save/SaveGameController.h"
#include "managers/GameWideManagerEffects.h"
#include "managers/ManagerController.h"
#include "managers/ManagerExtensions.h"
#include "managers/scripts/ManagerEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "progression/research/ResearchController.h"
#include "progression/research/ResearchDataController.h"
#include "progression/upgrades/UpgradeDataController.h"
#include "round/CreditsController.h"
#include "round/GameSpeedController.h"
#include "round/MoneyController.h"
#include "round/PersonnelPrefab.h"
#include "round/PlutoniumRodsController.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"
#include "round/RoundObjects.h"
#include "round/RoundUpgrades.h"
#include "round/TierController.h"

namespace App::Bot {

namespace {

using Calculators::UpgradeType;
using Core::AbilityType;
using Core::GemController;
using Core::ResearchType;
using Core::SaveGameController;
using Managers::GameWideManagerEffects;
using Managers::ManagerController;
using Progression::ResearchController;
using Progression::ResearchDataController;
using Progression::UpgradeDataController;
using Round::PlutoniumRodsController;
using Card = ManagerController::Card;

// These paths have to match the names in the game's UI tree. A path that is not found reads as an
// inactive object, so a renamed Start button would leave the bot waiting in the menu without an
// error.
constexpr const char* kStart = "MainMenu/Pages/Landing/StartButton";
constexpr const char* kNextTier = "MainMenu/Pages/Landing/Tier/NextTier";
constexpr const char* kRoundOver = "safeArea/RoundOver";
constexpr const char* kHome = "safeArea/RoundOver/Panel/Home";
constexpr const char* kCollect = "safeArea/TierPromotion/Panel/Collect";
// A prefix: PlayRound appends the numbers 0 to 7. The power-up path below is likewise completed in
// UsePowerUps.
constexpr const char* kGemPickups = "RoundView/Pickups/Gem";
constexpr const char* kPowerUps = "RoundView/Powerups/";
constexpr const char* kRevealClose = "safeArea/NewManagerReveal/Panel/Close";

// How often the careful player looks at the cash buttons during a round (frames).
constexpr int kRoundLookEvery = 30;
// Gems the careful player keeps for power-ups in rounds that may earn a promotion.
constexpr double kGemReserve = 12;

// ---- Taps -------------------------------------------------------------------

Platform::Button* ActiveButton(const std::string& path) {
  Platform::GameObject* object = Platform::UI::Find(path);
  if (object == nullptr || !object->activeInHierarchy()) return nullptr;
  return object->GetComponent<Platform::Button>();
}

// Presses the button at `path` as a tap would; false when it is not there or off.
bool Tap(const std::string& path) {
  // True says only that the button was pressed, not that the game granted what it stands for;
  // callers that need the outcome read the game's state afterwards.
  Platform::Button* button = ActiveButton(path);
  if (button == nullptr || !button->interactable()) return false;
  button->Press();
  return true;
}

// Every card drawn or merged shows its reveal panel; the player closes each after a look.
void CloseReveals() {
  // The tap is the loop's condition, so the body is empty. The limit of 8 ends the loop even if a
  // panel stays open after its button is pressed.
  for (int open = 0; open < 8 && Tap(kRevealClose); ++open) {
  }
}

bool Active(const std::string& path) {
  Platform::GameObject* object = Platform::UI::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

// ---- What the game shows ------------------------------------------------------

// One access per row of a line table, in the table's order.
template <class Access, class Row, std::size_t N>
constexpr std::array<Access, N> AccessTo(const std::array<Row, N>& rows) {
  std::array<Access, N> lines{};
  // Keeps pointers into the table instead of copies, so the table has to outlive the result. Both
  // uses below pass tables of static storage.
  for (std::size_t i = 0; i < N; ++i) lines[i].row = &rows[i];
  return lines;
}

// An upgrade line as the bot reads it.
struct LineAccess {
  const Calculators::UpgradeLineRow* row = nullptr;
  UpgradeType type() const { return row->type; }
  float total() const { return Calculators::UpgradeTotalLevelOf(*row); }
  double cashPrice() const { return Calculators::UpgradeCashPriceOf(*row); }
  double creditPrice() const { return Calculators::UpgradeCreditPriceOf(*row); }
  bool atCap() const { return Calculators::UpgradeIsMaxLevel(*row); }
};
// The offers made while shopping capture references to these elements, which holds because the
// array lives as long as the program.
constexpr auto kLines = AccessTo<LineAccess>(Calculators::UpgradeLineRows::kRows);

// A research line as the bot reads it.
struct ResearchAccess {
  const Calculators::ResearchLineRow* row = nullptr;
  ResearchType type() const { return row->type; }
  bool electric() const { return row->currency == Calculators::ResearchCurrency::Electricity; }
  float level() const { return Calculators::ResearchLevelOf(*row); }
  float factor() const { return Calculators::CurrentResearchFactor(*row); }
  float nextFactor() const { return Calculators::NextResearchFactor(*row); }
  double price() const { return Calculators::ResearchPriceOf(*row); }
  float duration() const { return Calculators::ResearchTimeOf(*row); }
  bool canStart() const { return Calculators::ResearchCanStart(*row); }
};
// SpendCredits and StartElectricResearch index this array with the ResearchType value minus one,
// so the table's rows have to stand in the enum's order, the first at value 1. A row inserted
// elsewhere would make them read the wrong line.
constexpr auto kResearch = AccessTo<ResearchAccess>(Calculators::ResearchLineRows::kRows);

double Threshold() { return Round::TierController::SecondsNeededForNextTier(); }

double LongestAtTier() { return SaveGameController::GetStatsModel()->LongestTimePlayed; }

double CreditLevelsOwned() {
  const auto& levels = *SaveGameController::GetCreditUpgrades();
  double sum = 0;
  // The row holds a pointer to a member, which picks this line's field out of the saved credit
  // levels; cash levels bought in a round are not in this sum.
  for (const LineAccess& line : kLines) sum += levels.*line.row->levelField;
  return sum;
}

double ResearchLevelsFinished() {
  double sum = 0;
  for (const ResearchAccess& line : kResearch) sum += line.level();
  return sum;
}

int CardsHeld() {
  const ManagerController* cards = ManagerController::Instance;
  return cards != nullptr && cards->managerCards ? cards->managerCards->TotalCards() : 0;
}

// ---- Manager cards in the build ------------------------------------------------

struct AbilityTarget {
  // Tells where a card's ability acts in a Build. For a percent ability, managerValue points at
  // the game's current multiplier, which ApplyCard needs to work out the relative change.
  UpgradeType line;
  bool percent;  // raises the line's factor; else adds levels
  float* managerValue;
};

std::optional<AbilityTarget> TargetOf(AbilityType kind) {
  using E = GameWideManagerEffects;
  switch (kind) {
    case AbilityType::IncreaseArmorPercent:
      return AbilityTarget{UpgradeType::Defense, true, &E::ArmorPercent};
    case AbilityType::IncreaseHealthPercent:
      return AbilityTarget{UpgradeType::Health, true, &E::HealthPercent};
    case AbilityType::IncreaseHealthRegenPercent:
      return AbilityTarget{UpgradeType::HealthRegen, true, &E::HealthRegenPercent};
    case AbilityType::IncreaseCoolingPercent:
      return AbilityTarget{UpgradeType::CoolingAmount, true, &E::CoolingPercent};
    case AbilityType::IncreaseMaxHeatPercent:
      return AbilityTarget{UpgradeType::IncreaseMaxReactorHeat, true, &E::MaxHeatPercent};
    case AbilityType::IncreaseCreditGrowthPercent:
      return AbilityTarget{UpgradeType::IncreaseCreditGrowthRate, true, &E::CreditGrowthPercent};
    case AbilityType::IncreaseMoneyGrowthPercent:
      return AbilityTarget{UpgradeType::IncreaseMoneyGrowthRate, true, &E::MoneyGrowthPercent};
    case AbilityType::IncreaseCriticalCoolingAmount:
      return AbilityTarget{UpgradeType::CriticalDamage, true, &E::CriticalCoolingAmount};
    case AbilityType::IncreaseDodgeTime:
      return AbilityTarget{UpgradeType::DodgeTime, true, &E::DodgeTime};
    case AbilityType::IncreaseSpeedtime:
      return AbilityTarget{UpgradeType::SpeedTime, true, &E::SpeedTime};
    case AbilityType::PlusArmor:
      return AbilityTarget{UpgradeType::Defense, false, &E::PlusArmor};
    case AbilityType::PlusHealth:
      return AbilityTarget{UpgradeType::Health, false, &E::PlusHealth};
    case AbilityType::PlusHealthRegen:
      return AbilityTarget{UpgradeType::HealthRegen, false, &E::PlusHealthRegen};
    case AbilityType::PlusCooling:
      return AbilityTarget{UpgradeType::CoolingAmount, false, &E::PlusCooling};
    case AbilityType::PlusSpeed:
      return AbilityTarget{UpgradeType::RunSpeed, false, &E::PlusSpeed};
    case AbilityType::PlusCreditGrowth:
      return AbilityTarget{UpgradeType::IncreaseCreditGrowthRate, false, &E::PlusCreditGrowth};
    case AbilityType::PlusCashGrowth:
      return AbilityTarget{UpgradeType::IncreaseMoneyGrowthRate, false, &E::PlusCashGrowth};
    case AbilityType::PlusMaxHeat:
      return AbilityTarget{UpgradeType::IncreaseMaxReactorHeat, false, &E::PlusMaxHeat};
    default:
      // Abilities without a counterpart in the build add nothing to a card's worth, so ManageCards
      // ranks a card by its remaining abilities alone.
      return std::nullopt;
  }
}

// Adds (sign 1) or takes away (sign -1) one card's abilities in the build.
void ApplyCard(Build& b, const ManagerController& cards, const Core::ManagerModel& card,
               double sign) {
  for (AbilityType kind : {card.AbilityOne, card.AbilityTwo, card.AbilityThree}) {
    const std::optional<AbilityTarget> target = TargetOf(kind);
    if (!target) continue;
    // An ability's value grows linearly with the stars: 0.1 per star on a card of two stars is
    // 0.2, or -0.2 when the card is taken away.
    const double value = sign * cards.GetAbilityLevelPerStar(kind) * card.StarLevel;
    if (target->percent) {
      const double now = *target->managerValue;
      // The build's factor already contains the live multiplier, so it is scaled by the ratio of
      // new to old. At a live 1.2, taking away a card worth 0.2 multiplies the factor by 1.0 /
      // 1.2. The floor of 1e-6 keeps the factor positive, and the test on now avoids a division by
      // zero.
      if (now > 0) b.Factor(target->line) *= std::max(now + value, 1e-6) / now;
    } else {
      b.Level(target->line) += value;
    }
  }
}

// ---- Shopping -------------------------------------------------------------------

// Something the player may buy: what it gains (in the strength's logarithm), its price
// in the wallet it is paid from, and what it costs in all (the price, and for research
// also the credits its slot's time is worth).
struct Offer {
  // The gain is a difference of logarithms: a forecast that goes from 300 s to 303 s, all else
  // equal, gains ln(1.01), about 0.01.
  double gain = 0;
  double price = 0;
  double cost = 1;
  // Carries out the purchase; false means the game refused it, which ends the shopping.
  std::function<bool()> buy;
  // The same offer made anew against the game as it is now; none: make all anew.
  std::function<Offer()> remake;

  // A cost below 1 counts as 1, so a free item does not divide by zero. An offer that gains
  // nothing, or whose gain is not a number, scores 0 and is passed over by Shop.
  double Score() const { return gain > 0 ? gain / std::max(cost, 1.0) : 0; }
};

// Buys what is worth most for its cost while the wallet covers it; when the best is too
// dear, what it can pay for that is worth at least half as much, and else it saves up.
// After a purchase the bought offer is made anew, and every few purchases all of them.
int Shop(const std::function<std::vector<Offer>()>& makeOffers,
         const std::function<double()>& wallet, int most) {
  constexpr int kAllAnewEvery = 16;
  std::vector<Offer> offers = makeOffers();
  int bought = 0;
  for (int sinceAllAnew = 0; bought < most;) {
    // Read again on each pass, because the purchase before has changed it.
    const double money = wallet();
    int best = -1;
    int affordable = -1;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
      const double score = offers[i].Score();
      if (score <= 0) continue;
      // The strict comparison leaves a tie with the offer listed first, which makes the choice
      // repeatable from run to run.
      if (best < 0 || score > offers[best].Score()) best = i;
      if (offers[i].price <= money && (affordable < 0 || score > offers[affordable].Score())) {
        affordable = i;
      }
    }
    int choice = -1;
    if (best >= 0 && offers[best].price <= money) {
      // Say the best offer scores 0.010 and is too dear. An affordable one at 0.006 reaches half
      // of that and is bought; one at 0.004 does not, so nothing is chosen and the money is kept
      // for a later visit. An affordable offer implies that best is set, so the index is valid.
      choice = best;
    } else if (affordable >= 0 && offers[affordable].Score() >= 0.5 * offers[best].Score()) {
      choice = affordable;
    }
    // A refused purchase has to end the loop: wallet and offers would be unchanged, and the same
    // choice would come up again without end.
    if (choice < 0 || !offers[choice].buy()) break;
    ++bought;
    // One purchase shifts the gains of the other lines too. Those stay as computed until the 16th
    // purchase renews them all, which saves a forecast per line on each step. An offer without
    // remake renews the whole list at once.
    if (!offers[choice].remake || ++sinceAllAnew >= kAllAnewEvery) {
      offers = makeOffers();
      sinceAllAnew = 0;
    } else {
      offers[choice] = offers[choice].remake();
    }
  }
  return bought;
}

}  // namespace

// ---- Strategy names ----------------------------------------------------------------

std::optional<Strategy> ParseStrategy(std::string_view name) {
  // The match is exact and case-sensitive; a name that yields nothing makes RunBot return 2 before
  // any play.
  if (name == "careful") return Strategy::Careful;
  if (name == "lazy") return Strategy::Lazy;
  return std::nullopt;
}

std::string_view StrategyName(Strategy strategy) {
  return strategy == Strategy::Careful ? "careful" : "lazy";
}

// ---- The bot ---------------------------------------------------------------------

PlayerBot::PlayerBot(Strategy strategy, ProgressionReport& report)
    : strategy_(strategy), report_(report) {}

// Simulated hours from the engine's clock, not wall time, so the figures do not depend on how fast
// the machine runs the frames.
double PlayerBot::HoursPlayed() { return Platform::Time::unscaledTime() / 3600.0; }

void PlayerBot::Step() {
  ++frame_;
  // The wait skips the phase logic but not the frame count, so the rhythm of PlayRound's looks
  // goes on through it.
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  switch (phase_) {
    case Phase::WaitingForMenu:
      if (Active(kStart)) Begin();
      break;
    case Phase::Menu:
      BetweenRounds();
      break;
    case Phase::Round:
      // BetweenRounds enters this phase directly after pressing Start, so the round has to be
      // marked as in progress by the next step that is not a wait; otherwise a round that was
      // never played would be recorded here.
      if (!Round::RoundController::roundInProgress) {
        RecordRound();
        phase_ = Phase::AfterRound;
      } else {
        // Summed frame by frame, since the played time in the record is kept apart from the
        // survived time that the game's statistics give.
        roundFrameTime_ += Platform::Time::unscaledDeltaTime();
        PlayRound();
      }
      break;
    case Phase::AfterRound:
      AfterRound();
      break;
  }
}

void PlayerBot::Begin() {
  // Measured once and kept for the whole run, so this relies on the routes and radiation areas
  // staying where they are.
  routes_ = MeasureRoutes();
  // The first round's income is spread over the time since this moment, not since the program
  // started.
  lastRoundEnd_ = HoursPlayed();
  phase_ = Phase::Menu;
}

void PlayerBot::RecordRound() {
  const auto stats = SaveGameController::GetStatsModel();
  RoundRecord r;
  r.round = static_cast<std::int64_t>(report_.rounds().size()) + 1;
  r.hours = HoursPlayed();
  r.tier = static_cast<int>(SaveGameController::GetCurrentTierSelected());
  r.highestTier = static_cast<int>(SaveGameController::GetHighestTier());
  r.survived = stats->LastTimePlayed;
  r.played = roundFrameTime_;
  r.longest = stats->LongestTimePlayed;
  // The round-over panel has granted its bonus of half the round's credits.
  r.creditsEarned = 1.5 * Round::CreditsController::GetCreditsEarnedLastRound();
  // The span runs from the end of the previous round, so time in the menu lowers the hourly
  // income. The floor avoids a division by zero.
  const double span = std::max(r.hours - lastRoundEnd_, 1e-9);
  r.creditsPerHour = r.creditsEarned / span;
  r.creditLevels = CreditLevelsOwned();
  r.cashLevels = cashLevelsThisRound_;
  r.researchLevels = ResearchLevelsFinished();
  r.cards = CardsHeld();
  r.gems = SaveGameController::GetGems();
  r.rods = SaveGameController::GetRod();
  r.electricity = SaveGameController::GetElectricity();
  // The game has already updated its statistics by now, so a record shows as last equal to
  // longest; an exact tie with the old record counts as well.
  r.newLongest = stats->LastTimePlayed > 0 && stats->LastTimePlayed == stats->LongestTimePlayed;
  report_.Add(r);

  const double perSecond = r.creditsEarned / (span * 3600);
  // A running average that follows the latest round by 30 percent: 2.0 before and 1.0 now give
  // 1.7. The first round is taken over whole, as zero stands for no value yet. SpendCredits uses
  // it to price the time of a research slot.
  creditsPerSecond_ =
      creditsPerSecond_ == 0 ? perSecond : 0.7 * creditsPerSecond_ + 0.3 * perSecond;
  lastRoundEnd_ = r.hours;
  cashLevelsThisRound_ = 0;
  roundFrameTime_ = 0;
  // This round's purchases become the plan for forecasts made before the next round. The clear
  // gives the moved-from list a defined, empty state.
  plan_ = std::move(roundPlan_);
  roundPlan_.clear();
}

void PlayerBot::AfterRound() {
  // A promotion shows its panel above the round-over panel.
  if (Tap(kCollect)) return;
  if (Active(kRoundOver)) {
    Tap(kHome);
    waitFrames_ = 1;
    // The menu may not be up yet; BetweenRounds does nothing until the Start button shows.
    phase_ = Phase::Menu;
  }
}

void PlayerBot::BetweenRounds() {
  if (!Active(kStart)) return;
  // The landing page's tier buttons: always play the highest tier unlocked.
  while (SaveGameController::GetCurrentTierSelected() < SaveGameController::GetHighestTier()) {
    // Without the break, a button that is missing or switched off would keep this loop running
    // forever.
    if (!Tap(kNextTier)) break;
  }
  if (strategy_ == Strategy::Lazy) {
    BuyCheapestCreditUpgrades();
  } else {
    // The order matters. The push decision steers ManageRods now and UsePowerUps in the round.
    // Gems go to research slots before cards, and a slot gained there can be filled by
    // SpendCredits. Electric research comes last and gets the slots that credit research left
    // empty.
    pushRound_ = Pushing();
    ManageRods();
    SpendGems();
    ManageCards();
    SpendCredits();
    StartElectricResearch();
  }
  // If Start cannot be pressed, the phase stays at Menu and the whole visit is repeated on the
  // next step.
  if (Tap(kStart)) {
    phase_ = Phase::Round;
    // UsePowerUps tracks the lowest heat of one round, so the value of the round before must not
    // carry over.
    lowestHeat_ = 0;
  }
}

// ---- The lazy player -------------------------------------------------------------

void PlayerBot::BuyCheapestCreditUpgrades() {
  for (;;) {
    const LineAccess* cheapest = nullptr;
    for (const LineAccess& line : kLines) {
      if (line.atCap()) continue;
      if (cheapest == nullptr || line.creditPrice() < cheapest->creditPrice()) cheapest = &line;
    }
    // The loop ends when all lines are at their cap or when the game refuses the cheapest one.
    if (cheapest == nullptr || !UpgradeDataController::BuyCreditNextLevel(cheapest->type())) return;
  }
}

// ---- The careful player, in a round -------------------------------------------------

bool PlayerBot::Pushing() const {
  // A push round is one on the highest tier whose longest time comes within a fifth of the
  // promotion threshold: with 600 s needed, 500 s qualifies and 450 s does not. Only such rounds
  // spend gems on power-ups, and they start without new rods.
  return SaveGameController::GetCurrentTierSelected() == SaveGameController::GetHighestTier() &&
         LongestAtTier() >= 0.8 * Threshold();
}

Situation PlayerBot::CurrentSituation() const {
  Situation s;
  s.tierBonus = Round::TierController::TierReactorBonus();
  const PlutoniumRodsController* rods = PlutoniumRodsController::Instance;
  s.rodHeat = 1 + (rods != nullptr ? rods->RodHeatBonus() : 0);
  s.routes = routes_;
  const double longest = LongestAtTier();
  // Without a recorded time the forecast assumes 60 s.
  s.expected = longest > 0 ? longest : 60;
  if (Round::RoundController::roundInProgress && Round::RoundController::Instance != nullptr) {
    s.inRound = true;
    // A round that outlasts the record always has at least 10 s ahead of it: with a record of 300
    // s and 320 s played, 330 s is expected.
    s.expected = std::max(s.expected, Round::RoundController::Instance->timePlayed + 10.0);
  } else {
    // The plan is given only between rounds. In a round it stays empty, so the forecast counts on
    // the levels owned now and adds none that may not be bought.
    s.plan = plan_;
  }
  return s;
}

RoundState PlayerBot::CurrentRoundState() const {
  RoundState state;
  const Round::RoundController* round = Round::RoundController::Instance;
  if (round == nullptr) return state;
  state.nextRoute = round->currentRoute;
  // Outside a round only the next route is taken over; heat, radiation and workers keep the
  // defaults of a fresh round instead of leftovers from the last one.
  if (!Round::RoundController::roundInProgress) return state;
  state.time = round->timePlayed;
  state.heat = Round::ReactorController::CurrentTemperature;
  state.heatRate = Round::ReactorController::CurrentTempIncreaseRate;
  state.radiation = Round::RadiationController::currentRadiation;
  state.radiationRate = Round::RadiationController::currentRadiationIncreaseRate;
  // Dead workers are included, because the forecast spawns workers until this count reaches the
  // build's number and would otherwise bring the dead back.
  state.spawned = static_cast<int>(round->spawnedPersonnel.size());
  for (const Round::PersonnelPrefab* worker : round->spawnedPersonnel) {
    if (!worker->alive) continue;
    // Each worker goes in as a group of one; ForecastSurvival merges the groups of a route and
    // averages their health.
    state.alive.push_back(WorkerGroup{RouteIndex(worker->routeModel), 1, worker->remainingHealth});
  }
  return state;
}

int PlayerBot::RouteIndex(const Round::RouteModel& route) const {
  const Round::RoundController* round = Round::RoundController::Instance;
  if (round == nullptr) return 0;
  for (std::size_t i = 0; i < round->routesList.size(); ++i) {
    const auto& r = round->routesList[i];
    // The coordinates are compared exactly, so a worker's route has to hold the same values as the
    // list entry. Without a match the worker counts for route 0.
    if (r.SupplyPickup == route.SupplyPickup && r.ReactorDropoff == route.ReactorDropoff) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

void PlayerBot::PlayRound() {
  if (strategy_ == Strategy::Lazy) return;
  // At 60 frames a second this is a look every half second. Each look runs many forecasts, which
  // would be costly on every frame.
  if (frame_ % kRoundLookEvery != 0) return;
  for (int i = 0; i < 8; ++i) {
    // Ends at the first number without a pressable button, so a gem behind a gap in the numbering
    // is not reached in this look.
    if (!Tap(kGemPickups + std::to_string(i))) break;
  }
  const Round::RoundController* round = Round::RoundController::Instance;
  // Nothing is bought once the rush has begun, but the gems above are still picked up.
  if (round == nullptr || round->IsRushing()) return;
  UsePowerUps();
  BuyCashUpgrades();
}

void PlayerBot::UsePowerUps() {
  if (!pushRound_) return;
  const Round::RoundController* round = Round::RoundController::Instance;
  if (round == nullptr) return;
  // Presses the power-up's button when the gems cover it. The result is not checked: the enabled
  // flags tested before each call keep a running power-up from being bought again.
  auto buy = [&](const char* name, int cost) {
    if (SaveGameController::GetGems() < cost) return;
    Tap(std::string(kPowerUps) + name);
  };
  if (!Round::RoundUpgrades::coolingUgpradeEnabled)
    buy("CoolingUpgrade", Round::RoundUpgrades::CoolingUpgradeCost);
  if (!Round::RoundUpgrades::regenUgpradeEnabled)
    buy("RegenUpgrade", Round::RoundUpgrades::RegenUpgradeCost);
  // Used twice below: with no worker left the heat power-up need not wait for the heat to turn,
  // and the revive asks that at most a quarter be alive, so 2 of 8 qualify and 3 do not.
  std::size_t alive = 0;
  for (const auto* worker : round->spawnedPersonnel) alive += worker->alive ? 1 : 0;
  // Heat below zero is the round's buffer: the heat power-up takes half as much again
  // off it, best once the buffer has stopped growing.
  const double heat = Round::ReactorController::Temperature();
  if (!Round::RoundUpgrades::heatUgpradeEnabled && heat < 0 && round->timePlayed > 20 &&
      (heat > lowestHeat_ + 0.02 * -lowestHeat_ || alive == 0)) {
    // The heat must have risen by 2 percent of the lowest value seen: from a low of -100, a heat
    // of -97 triggers it and -99 does not.
    buy("HeatUpgrade", Round::RoundUpgrades::HeatUpgradeCost);
  }
  // Gathered only at the looks of a push round, so it is the lowest sampled value, not the true
  // minimum.
  lowestHeat_ = std::min(lowestHeat_, heat);
  // Every worker back once most have died.
  if (!Round::RoundUpgrades::reviveUgpradeEnabled && round->spawnedPersonnel.size() > 1 &&
      4 * alive <= round->spawnedPersonnel.size()) {
    buy("Revive", Round::RoundUpgrades::ReviveUpgradeCost);
  }
}

void PlayerBot::BuyCashUpgrades() {
  const Situation situation = CurrentSituation();
  // One more cash level of a line, against the strength `base` (NaN: find it now).
  std::function<Offer(const LineAccess&, double)> offer = [&](const LineAccess& line, double base) {
    // State and build are read anew for each offer, so a remade offer sees the purchase that was
    // just made.
    const RoundState state = CurrentRoundState();
    Build next = LiveBuild();
    // The caller passes one shared base when it prices all lines, which needs one forecast per
    // line plus one. A single remade offer has no such base and computes its own.
    if (std::isnan(base)) base = LnStrength(next, situation, state);
    next.Level(line.type()) += 1;
    Offer o;
    o.price = line.cashPrice();
    o.cost = o.price;
    o.gain = LnStrength(next, situation, state) - base;
    // The time is copied, as the state is gone when the purchase runs. Only a successful purchase
    // is counted and noted, so the plan for the next round holds levels that were really bought.
    o.buy = [this, &line, time = state.time] {
      if (!UpgradeDataController::BuyNextLevel(line.type())) return false;
      cashLevelsThisRound_ += 1;
      roundPlan_.push_back(CashPurchase{time, line.type()});
      return true;
    };
    // The offer refers back to the function that made it, which is why that is a named
    // std::function and not a plain lambda. It is captured by reference and must live until Shop
    // has returned.
    o.remake = [&offer, &line] { return offer(line, std::numeric_limits<double>::quiet_NaN()); };
    return o;
  };
  auto makeOffers = [&] {
    const double base = LnStrength(LiveBuild(), situation, CurrentRoundState());
    std::vector<Offer> offers;
    for (const LineAccess& line : kLines) {
      // Lines at their cap are left out here.
      if (!line.atCap()) offers.push_back(offer(line, base));
    }
    return offers;
  };
  // At most 8 levels a look; what money is left waits for the next one.
  Shop(
      makeOffers, [] { return Round::MoneyController::Money(); }, 8);
}

// ---- The careful player, between rounds ---------------------------------------------

void PlayerBot::ManageRods() {
  PlutoniumRodsController* rods = PlutoniumRodsController::Instance;
  if (rods == nullptr) return;
  const double pending = rods->PendingElectricityOwned();
  const double banked = SaveGameController::GetElectricity();
  // An ordinary round sells only once enough has gathered: with 100 in the bank the pending
  // electricity must reach 25 + 25 = 50. Before a push round any pending amount is enough.
  if (rods->RodsOwned() > 0 && (pushRound_ ? pending > 0 : pending >= 25 + 0.25 * banked)) {
    rods->SellRods();
  }
  // Rods heat the reactor, so none are added before a push round. Otherwise, at a heat of 0.03 per
  // rod, three rods make 0.09 and a fourth would exceed 0.1; with 10000 credits a rod may cost up
  // to 200.
  if (pushRound_) return;
  // Rods while their heat stays a small part of the round's and the price a small
  // part of the credits.
  while (rods->HeatPerRod * (rods->RodsOwned() + 1) <= 0.1 &&
         rods->CostForNewRod() <= 0.02 * SaveGameController::GetCredits()) {
    // A refusal leaves both conditions of the loop as they were, so it has to end here.
    if (!rods->BuyRod()) break;
  }
}

void PlayerBot::SpendGems() {
  ResearchController* research = ResearchController::Instance;
  if (research == nullptr) return;
  const auto& slots = research->researchModel->ResearchLineItemProgress;
  // A second research slot first; later ones when the gems run high.
  const double slotPrice = research->GetGemsForNewResearch();
  // At a price of 100 gems the second slot is bought from 100 gems on, the third only from 250. At
  // most one slot is unlocked per visit.
  if (static_cast<int>(slots.size()) < ResearchDataController::MaxUpgrades &&
      (slots.size() < 2 ? SaveGameController::GetGems() >= slotPrice
                        : SaveGameController::GetGems() >= slotPrice + 150)) {
    research->UnlockNewResearch();
  }
  // Rushes of a gem: research near its end.
  for (const auto& slot : research->researchModel->ResearchLineItemProgress) {
    if (slot->ResearchType == ResearchType::EMPTY) continue;
    // Needs 13 gems for a rush of one, which leaves the reserve of 12 untouched. The balance is
    // read for each slot, since an earlier rush has lowered it.
    if (ResearchController::GetGemsForInstantBuy(slot->TimeRemaining) <= 1 &&
        SaveGameController::GetGems() >= kGemReserve + 1) {
      research->BuyInstantFinish(slot);
    }
  }
}

void PlayerBot::ManageCards() {
  ManagerController* cards = ManagerController::Instance;
  if (cards == nullptr || !cards->managerCards) return;
  // A reference to the live collection, so the counts and lists read below follow each draw, merge
  // and swap.
  auto& collection = *cards->managerCards;

  // Draws of the first tier while the gems last beyond the reserve and the next
  // research slot.
  while (SaveGameController::GetGems() >= ManagerController::LowManagerPrice + kGemReserve + 25 &&
         collection.TotalUnassignedCards() < 24) {
    // The gems are taken first and the card is drawn only if that succeeded.
    if (!GemController::TakeFromGems(ManagerController::LowManagerPrice)) break;
    cards->LowManagerPurchase();
    CloseReveals();
  }

  // Merges: three owned cards of the same stars and rarity become one with a star more.
  for (bool merged = true; merged;) {
    merged = false;
    // Only cards that are not equipped are merged. The reference sees the list change with each
    // merge, so both loops stop after one and the search starts again from the front instead of
    // using stale positions.
    const auto& owned = collection.UnassignedCards;
    for (std::size_t a = 0; a < owned.size() && !merged; ++a) {
      if (owned[a]->StarLevel >= cards->GetMaxStarLevel()) continue;
      // Holds copies of the card handles, so the merge's arguments do not point into the list that
      // it changes.
      std::vector<Card> match{owned[a]};
      for (std::size_t b = a + 1; b < owned.size() && match.size() < 3; ++b) {
        if (Managers::ManagerExtensions::AreManagersEqual(*owned[a], *owned[b])) {
          match.push_back(owned[b]);
        }
      }
      if (match.size() == 3) merged = cards->MergeManagers(match[0], match[1], match[2]);
      if (merged) CloseReveals();
    }
  }

  // Equip the cards worth most: each card's worth measured on the build without any
  // equipped card.
  Build base = LiveBuild();
  // The sign -1 takes the equipped cards out, so equipped and waiting cards are measured from the
  // same starting point.
  for (const Card& card : collection.AssignedCards) ApplyCard(base, *cards, *card, -1);
  const Situation situation = CurrentSituation();
  const RoundState state = CurrentRoundState();
  const double baseStrength = LnStrength(base, situation, state);
  auto worth = [&](const Card& card) {
    Build with = base;
    ApplyCard(with, *cards, *card, 1);
    return LnStrength(with, situation, state) - baseStrength;
  };
  // Equipped cards come first and the sort is stable, so at equal worth an equipped card keeps its
  // place and is not swapped for nothing.
  std::vector<Card> all = collection.AssignedCards;
  all.insert(all.end(), collection.UnassignedCards.begin(), collection.UnassignedCards.end());
  // The order stays consistent because worth depends only on the build, situation and state fixed
  // above. Each comparison runs two forecasts.
  std::stable_sort(all.begin(), all.end(),
                   [&](const Card& x, const Card& y) { return worth(x) > worth(y); });
  const std::size_t slots = static_cast<std::size_t>(collection.CurrentCardSlots);
  std::vector<Card> wanted(all.begin(), all.begin() + std::min(slots, all.size()));
  // Walks a copy, because the event changes the list of equipped cards. The same event equips and
  // unequips, so unwanted cards are sent first to free their slots.
  for (const Card& card : std::vector<Card>(collection.AssignedCards)) {
    if (std::find(wanted.begin(), wanted.end(), card) == wanted.end()) {
      Managers::ManagerEvents::FireManagerSelected(card);
    }
  }
  for (const Card& card : wanted) {
    // Without this test the event would take off a wanted card that is already equipped.
    if (!cards->IsEquipped(card)) Managers::ManagerEvents::FireManagerSelected(card);
  }
  // A further slot once more good cards wait than slots hold.
  if (all.size() > slots + 1 && SaveGameController::GetGems() >= cards->GetManagerSlotCost() + 60) {
    // With 3 slots this takes at least 5 cards, and 60 gems must remain after the price. The new
    // slot is filled on the next visit.
    cards->BuyNewManagerSlot();
  }
  // The wait starts with the next step; the rest of this menu visit, including the press on Start,
  // still happens now.
  waitFrames_ = static_cast<int>(collection.AssignedCards.size());  // the effects' rebuild
}

void PlayerBot::SpendCredits() {
  ResearchController* research = ResearchController::Instance;
  const Situation situation = CurrentSituation();
  const RoundState state = CurrentRoundState();
  // One more credit level of a line, against the strength `base` (NaN: find it now).
  std::function<Offer(const LineAccess&, double)> levelOffer = [&](const LineAccess& line,
                                                                   double base) {
    Build next = LiveBuild();
    // Works as in BuyCashUpgrades, except that situation and state are read once for the whole
    // visit, as no round is running.
    if (std::isnan(base)) base = LnStrength(next, situation, state);
    next.Level(line.type()) += 1;
    Offer o;
    o.price = line.creditPrice();
    o.cost = o.price;
    o.gain = LnStrength(next, situation, state) - base;
    o.buy = [&line] { return UpgradeDataController::BuyCreditNextLevel(line.type()); };
    o.remake = [&levelOffer, &line] {
      return levelOffer(line, std::numeric_limits<double>::quiet_NaN());
    };
    return o;
  };
  auto makeOffers = [&] {
    const Build build = LiveBuild();
    const double base = LnStrength(build, situation, state);
    std::vector<Offer> offers;
    for (const LineAccess& line : kLines) {
      if (!line.atCap()) offers.push_back(levelOffer(line, base));
    }
    // Research for a free slot: its price and the credits the slot's time is worth.
    std::shared_ptr<Core::ResearchLineItemProgressPrefab> freeSlot;
    if (research != nullptr) {
      for (const auto& slot : research->researchModel->ResearchLineItemProgress) {
        if (slot->ResearchType == ResearchType::EMPTY) {
          freeSlot = slot;
          break;
        }
      }
    }
    // Without an empty slot, or without a research controller, only credit levels are offered.
    if (!freeSlot) return offers;
    const double speed =
        kResearch[static_cast<std::size_t>(ResearchType::ResearchSpeed) - 1].factor();
    for (const ResearchAccess& line : kResearch) {
      // Electric lines are left to StartElectricResearch, as they are paid from another wallet.
      if (line.electric() || !line.canStart() || research->IsResearchInProgress(line.type()))
        continue;
      Offer o;
      if (const std::optional<UpgradeType> target = LineOfResearch(line.type())) {
        Build next = build;
        // The build's factor already holds the present research factor, so only the ratio is
        // applied: from 1.10 to 1.15 the line's factor grows by about 4.5 percent.
        next.Factor(*target) *= line.nextFactor() / line.factor();
        o.gain = LnStrength(next, situation, state) - base;
      } else if (line.type() == ResearchType::ResearchSpeed) {
        // Research speed has no line in the build, so its gain is a fixed weight on the relative
        // growth: from 1.0 to 1.1 it is 0.3 x ln(1.1), about 0.029. Electricity below works the
        // same way with a smaller weight. Research that fits none of these cases keeps a gain of 0
        // and is not bought.
        o.gain = 0.3 * std::log(line.nextFactor() / line.factor());
      } else if (line.type() == ResearchType::IncreaseElectGeneration) {
        o.gain = 0.05 * std::log(line.nextFactor() / line.factor());
      }
      o.price = line.price();
      // Example: a price of 1000, an income of 2 credits a second, 3600 s of research and a speed
      // of 1.5 cost 1000 + 0.5 x 2 x 3600 / 1.5 = 3400. Before the first recorded round the income
      // is 0 and the price alone counts. Shop compares the wallet with the price, not with this
      // cost.
      o.cost = o.price + 0.5 * creditsPerSecond_ * line.duration() / speed;
      // The slot is held by value, so it stays alive as long as the offer. No remake is set: after
      // this purchase all offers are made anew, with the next empty slot or with no research at
      // all.
      o.buy = [&line, freeSlot] {
        return ResearchDataController::BuyNextLevel(line.type(), freeSlot);
      };
      offers.push_back(std::move(o));
    }
    return offers;
  };
  // The limit of 400 bounds one menu visit; an unaffordable best offer or a refusal usually has to
  // end it sooner.
  Shop(
      makeOffers, [] { return SaveGameController::GetCredits(); }, 400);
}

void PlayerBot::StartElectricResearch() {
  ResearchController* research = ResearchController::Instance;
  if (research == nullptr) return;
  // Read once before the loop, so each purchase is measured against the same amount and not
  // against what the one before left.
  const double banked = SaveGameController::GetElectricity();
  for (const auto& slot : research->researchModel->ResearchLineItemProgress) {
    if (slot->ResearchType != ResearchType::EMPTY) continue;
    // The order is a priority: the cheaper credit levels are tried first, and the second type gets
    // its turn only when the first is running, too dear or refused.
    for (ResearchType type : {ResearchType::UpgradeCreditCost, ResearchType::UpgradeMoneyCost}) {
      if (research->IsResearchInProgress(type)) continue;
      const ResearchAccess& line = kResearch[static_cast<std::size_t>(type) - 1];
      // With 1000 in the bank a research may cost up to 200. The break moves on to the next slot,
      // so a slot receives at most one research.
      if (line.price() <= 0.2 * banked && ResearchDataController::BuyNextLevel(type, slot)) break;
    }
  }
}

}  // namespace App::Bot
