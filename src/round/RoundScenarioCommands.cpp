/*
 * Lets scenario scripts drive and check a round by text commands. Each handler tests its arguments
 * and the state it needs, acts through the round's controllers, and answers with an empty string
 * for success or a sentence saying what went wrong. Registration hands the handlers to the runner
 * and keeps its frame stepper in a file-level variable, which the wait for the round's end calls.
 * The small helpers put the command's name into the check messages and report an absent
 * controller.
 */
#include "round/RoundScenarioCommands.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/UpgradeLines.h"
#include "core/save/SaveGameController.h"
#include "core/utilities/ScenarioChecks.h"
#include "platform/engine/Time.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "round/PersonnelPrefab.h"
#include "round/ReactorController.h"
#include "round/RoundController.h"
#include "round/RoundUpgrades.h"

namespace Round {

namespace {

using Core::SaveGameController;
using Arguments = std::vector<std::string>;

struct PowerUpEntry {
  std::string_view name;
  RoundUpgradeType type;
};
// The names are matched exactly, capitals included; a power-up without a row here is unknown to
// the command.
const PowerUpEntry kPowerUps[] = {{"RegenUpgrade", RoundUpgradeType::RegenUpgrade},
                                  {"CoolingUpgrade", RoundUpgradeType::CoolingUpgrade},
                                  {"HeatUpgrade", RoundUpgradeType::HeatUpgrade},
                                  {"Revive", RoundUpgradeType::Revive}};

// Returns null and fills the error text when there is no controller; otherwise leaves the error
// alone, so callers test the pointer.
Round::RoundController* Controller(std::string& error) {
  if (!Round::RoundController::Instance) error = "there is no round controller in this scene";
  return Round::RoundController::Instance;
}

bool ParseNumber(std::string_view text, double& value) {
  return ScenarioChecks::ParseNumber(text, value);
}

std::string CheckBool(std::string_view field, bool actual, std::string_view wanted) {
  return ScenarioChecks::CheckBool("expect-round", field, actual, wanted);
}

std::string CheckNumber(std::string_view field, double actual, std::string_view wanted) {
  return ScenarioChecks::CheckNumber("expect-round", field, actual, wanted);
}

std::string StartRound(const Arguments& arguments) {
  if (!arguments.empty()) return "start-round takes no arguments";
  std::string error;
  Round::RoundController* round = Controller(error);
  if (!round) return error;
  // Tested before the start, so a script's second start-round fails and the running round is left
  // as it is.
  if (Round::RoundController::roundInProgress) return "a round is already running";
  round->StartRound();
  return {};
}

std::string BuyCash(const Arguments& arguments) {
  if (arguments.size() != 1) return "buy-cash needs one upgrade name";
  if (!Round::RoundController::roundInProgress) return "no round is running";
  // The lines by their UpgradeType names.
  for (const Calculators::UpgradeLineRow& row : Calculators::UpgradeLineRows::kRows) {
    // The first matching row decides: the command ends there, bought or refused, and only a name
    // that matches no row reaches the message below the loop.
    if (row.typeName != arguments[0]) continue;
    if (!Calculators::BuyUpgradeCashLevel(row))
      return "buy-cash " + arguments[0] + ": refused (cash short or at the cap)";
    return {};
  }
  return "buy-cash: unknown upgrade '" + arguments[0] + "'";
}

std::string BuyPowerUp(const Arguments& arguments) {
  if (arguments.size() != 1) return "buy-powerup needs one power-up name";
  for (const PowerUpEntry& entry : kPowerUps) {
    if (entry.name != arguments[0]) continue;
    if (!Round::RoundUpgrades::BuyUpgrade(entry.type)) {
      return "buy-powerup " + arguments[0] + ": refused (gems short or no round running)";
    }
    return {};
  }
  return "buy-powerup: unknown power-up '" + arguments[0] + "'";
}

// Empty until RegisterScenarioCommands fills it; calling an empty std::function throws, so
// registration must come first.
std::function<void(std::int64_t)> stepFrames;

std::string RunUntilMeltdown(const Arguments& arguments) {
  double limit = 3600;
  // The size test comes before arguments[0] is read. No argument keeps the default limit, "10"
  // replaces it, and "0", "-5" or a word is refused.
  if (arguments.size() > 1 ||
      (arguments.size() == 1 && (!ParseNumber(arguments[0], limit) || limit <= 0))) {
    return "run-until-meltdown takes at most one number of seconds above 0";
  }
  if (!Round::RoundController::roundInProgress) return "no round is running";
  const double start = Platform::Time::unscaledTime();
  while (Round::RoundController::roundInProgress) {
    // Tested before each frame, so the last frame may run past the limit: with a limit of 1 s and
    // frames of 0.4 s, the third frame still runs and the loop stops at 1.2 s.
    if (Platform::Time::unscaledTime() - start >= limit) {
      return "the round still runs after " + std::to_string(limit) + " s";
    }
    const double before = Platform::Time::unscaledTime();
    stepFrames(1);
    // A frame that leaves the clock where it was counts as a request to quit. Without this exit
    // the loop would spin for good, as neither the limit nor the round's end would come nearer.
    if (Platform::Time::unscaledTime() == before) return "the run was asked to quit";
  }
  return {};
}

std::string ExpectRound(const Arguments& arguments) {
  if (arguments.size() != 2) return "expect-round needs a field and a value";
  const std::string& field = arguments[0];
  const std::string& wanted = arguments[1];
  std::string error;
  Round::RoundController* round = Controller(error);
  // The controller is required for each field, even those read from the save such as credits or
  // gems.
  if (!round) return error;
  if (field == "in-progress")
    return CheckBool(field, Round::RoundController::roundInProgress, wanted);
  if (field == "paused") return CheckBool(field, round->roundPaused, wanted);
  if (field == "rushing") return CheckBool(field, round->IsRushing(), wanted);
  if (field == "workers") return CheckNumber(field, double(round->spawnedPersonnel.size()), wanted);
  if (field == "alive") {
    std::size_t alive = 0;
    // Dead workers stay in the count of "workers": five spawned with two dead give workers 5 and
    // alive 3. The list must hold no null entries, as each one is dereferenced.
    for (const auto* w : round->spawnedPersonnel) alive += w->alive ? 1 : 0;
    return CheckNumber(field, double(alive), wanted);
  }
  if (field == "time-played") return CheckNumber(field, round->timePlayed, wanted);
  if (field == "heat") return CheckNumber(field, Round::ReactorController::Temperature(), wanted);
  if (field == "cash") return CheckNumber(field, Round::MoneyController::Money(), wanted);
  if (field == "credits") return CheckNumber(field, SaveGameController::GetCredits(), wanted);
  if (field == "gems") return CheckNumber(field, SaveGameController::GetGems(), wanted);
  if (field == "highest-tier")
    return CheckNumber(field, SaveGameController::GetHighestTier(), wanted);
  // A misspelt field fails the scenario instead of passing unnoticed.
  return "expect-round: unknown field '" + field + "'";
}

}  // namespace

void RegisterScenarioCommands(const ScenarioHooks& runner) {
  // Copied, so the hooks object need not outlive this call.
  stepFrames = runner.stepFrames;
  runner.registerCommand("start-round", StartRound);
  runner.registerCommand("buy-cash", BuyCash);
  runner.registerCommand("buy-powerup", BuyPowerUp);
  runner.registerCommand("run-until-meltdown", RunUntilMeltdown);
  runner.registerCommand("expect-round", ExpectRound);
}

}  // namespace Round
