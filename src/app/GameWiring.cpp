/*
 * Collects the layers' ports into one value, asks each layer for its gaps, and moves each part
 * into its layer. The gap check covers all five before the first install, so a gap in the last
 * layer still leaves the first one's ports untouched.
 */
#include "app/GameWiring.h"

#include <utility>

namespace App {

GameWiring GameWiring::StandIns() {
  // Members are filled by position, so this order must match their declaration in GameWiring.
  return {Calculators::Ports::StandIns(), Core::Ports::StandIns(), Round::Ports::StandIns(),
          Progression::Ports::StandIns(), Managers::Ports::StandIns()};
}

GameWiring GameWiring::Current() {
  return {Calculators::Ports::Current(), Core::Ports::Current(), Round::Ports::Current(),
          Progression::Ports::Current(), Managers::Ports::Current()};
}

std::vector<std::string> GameWiring::Missing() const {
  std::vector<std::string> missing;
  for (auto&& layer : {calculators.Missing(), core.Missing(), round.Missing(),
                       progression.Missing(), managers.Missing()}) {
    missing.insert(missing.end(), layer.begin(), layer.end());
  }
  return missing;
}

void InstallWiring(GameWiring wiring) {
  if (const std::vector<std::string> missing = wiring.Missing(); !missing.empty()) {
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    throw WiringError("the game's wiring leaves " +
                      std::string(missing.size() == 1 ? "this port" : "these ports") +
                      " of a lower layer empty: " + names);
  }
  // From here `wiring` is moved from piece by piece, so Missing() has to come first.
  Calculators::Ports::Install(std::move(wiring.calculators));
  Core::Ports::Install(std::move(wiring.core));
  Round::Ports::Install(std::move(wiring.round));
  Progression::Ports::Install(std::move(wiring.progression));
  Managers::Ports::Install(std::move(wiring.managers));
}

}  // namespace App
