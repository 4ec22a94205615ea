#pragma once

#include <array>
#include <vector>

#include "calculators/enums/UpgradeType.h"

namespace App::Bot {

// What one route asks of a worker: the metres walked per delivery (there and back,
// between the points where the worker turns) and how many radiation areas it stands
// in on average over that walk (two overlapping areas count twice).
struct RouteProfile {
  double cycle = 1;
  double exposure = 0;
};

// The player's picture of the upgrade lines: each line's total level and the factor
// its effect is multiplied by (research, manager cards, power-ups, game speed). Effects
// are formed from these with the lines' own constants, so a level more or a factor
// changed can be tried without touching the game.
struct Build {
  static constexpr int kLines = Calculators::kUpgradeTypeCount;
  std::array<double, kLines> level{};
  std::array<double, kLines> factor{};

  Build() { factor.fill(1.0); }

  double& Level(Calculators::UpgradeType type) { return level[Index(type)]; }
  double& Factor(Calculators::UpgradeType type) { return factor[Index(type)]; }
  double Level(Calculators::UpgradeType type) const { return level[Index(type)]; }
  // The line's effect value, as its calculator forms it.
  double Effect(Calculators::UpgradeType type) const;

  static int Index(Calculators::UpgradeType type) { return static_cast<int>(type); }
};

// A cash level bought during a round, and when.
struct CashPurchase {
  double time = 0;
  Calculators::UpgradeType line{};
};

// The workers of one route that are alive, all with the same health.
struct WorkerGroup {
  int route = 0;
  int count = 0;
  double health = 0;
};

// Where a round stands; the default is a round about to start.
struct RoundState {
  double time = 0;  // seconds played
  double heat = 0;
  double heatRate = 0;  // before the heat reduction
  double radiation = 0.01;
  double radiationRate = 0;  // before the radiation reduction
  int spawned = 0;           // workers spawned so far
  int nextRoute = 0;         // the route the next worker is dealt
  std::vector<WorkerGroup> alive;
};

// What the player knows besides the build.
struct Situation {
  double tierBonus = 1;  // 1 + 1.5 x the selected tier
  double rodHeat = 1;    // 1 + the rods' heat bonus
  std::vector<RouteProfile> routes;
  // The cash levels the player expects to buy, by the time of the round (what it
  // bought in its last round of this tier).
  std::vector<CashPurchase> plan;
  // How long the player expects the round to last (for what growth is still worth).
  double expected = 60;
  bool inRound = false;
};

// The time a round of this build will be survived, from `state` on: the heat climbs
// by a rate that itself grows every frame, the workers cool it with every delivery and
// die once the radiation of their route has worn their health down; once none lives,
// the round rushes (a second, growing update every frame) until the heat passes the
// maximum. Heat below zero climbs back twice as fast, so the cooling banked early is a
// buffer that the rush turns into time survived.
double ForecastSurvival(const Build& build, const Situation& situation, const RoundState& state);

// How strong a build is, as a logarithm, so that differences are relative gains: the
// forecast time survived, plus what faster cash and credit growth are worth for the
// rest of the round and for the rounds after it.
double LnStrength(const Build& build, const Situation& situation, const RoundState& state);

}  // namespace App::Bot
