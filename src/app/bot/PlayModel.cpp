#include "app/bot/PlayModel.h"

#include <algorithm>
#include <cmath>

#include "calculators/UpgradeLines.h"
#include "round/RadiationController.h"
#include "round/ReactorController.h"

namespace App::Bot {

namespace {

using Calculators::UpgradeType;

// The heat and radiation rates grow by a fixed amount per frame, so the forecast has to convert
// its seconds into frames.
constexpr double kFramesPerSecond = 60;

// 35 percent becomes 0.35, and anything above 100 counts as certain.
double Chance(double percent) { return std::clamp(percent / 100.0, 0.0, 1.0); }

// The share of time an ability that is tried after every cooldown is active.
double ActiveShare(double chance, double cooldown, double duration) {
  // With a chance of 0.5, a cooldown of 8 and a duration of 2, a try brings 1 active second on
  // average, so the share is 1 / (8 + 1), about 0.11. The tiny term avoids dividing zero by zero
  // when both times are zero.
  const double active = chance * std::max(duration, 0.0);
  return active / (std::max(cooldown, 0.0) + active + 1e-9);
}

// Each point takes 3 percent off what is left: 10 points leave about 0.74, and no amount reaches
// zero.
double Reduction(double amount) { return std::pow(0.97, amount); }

}  // namespace

double Build::Effect(UpgradeType type) const {
  const Calculators::UpgradeLineRow* row = Calculators::FindUpgradeLineRow(type);
  if (!row) return 0;
  const double t = Level(type);
  const double base = row->base;
  const double perLevel = row->perLevel;
  if (row->shape == Calculators::UpgradeValueShape::Subtracts) return base - perLevel * t;
  const double value = base + perLevel * t;
  return Calculators::UpgradeTakesFactors(*row) ? value * factor[Index(type)] : value;
}

double ForecastSurvival(const Build& original, const Situation& s, const RoundState& start) {
  constexpr double kFrame = 1.0 / kFramesPerSecond;
  constexpr double kLongest = 40000;  // seconds of round time the forecast looks ahead
  Build b = original;
  RoundState st = start;
  const double heatStep = Round::ReactorController::DefaultTemperatureIncreasePerSecond *
                          Round::ReactorController::DefaultTemperatureIncreaseRate * s.tierBonus *
                          s.rodHeat;
  const double radiationStep = Round::RadiationController::DefaultRadiationIncreaseRate *
                               Round::RadiationController::DefaultRadiationIncreasePerSecond *
                               s.tierBonus;
  const std::size_t routes = std::max<std::size_t>(1, s.routes.size());
  std::vector<WorkerGroup> groups(routes);
  for (std::size_t r = 0; r < routes; ++r) groups[r].route = static_cast<int>(r);
  for (const WorkerGroup& g : st.alive) {
    WorkerGroup& into = groups[static_cast<std::size_t>(g.route) % routes];
    const int total = into.count + g.count;
    if (total > 0) into.health = (into.health * into.count + g.health * g.count) / total;
    into.count = total;
  }
  auto exposure = [&](std::size_t r) { return s.routes.empty() ? 0.0 : s.routes[r].exposure; };
  auto cycle = [&](std::size_t r) {
    return s.routes.empty() ? 1.0 : std::max(s.routes[r].cycle, 0.1);
  };

  std::size_t next = 0;
  while (next < s.plan.size() && s.plan[next].time < st.time) ++next;
  const double h = std::clamp(s.expected / 400, 0.25, 2.0);

  // The build's effects, formed again when a planned level changes them.
  double workers = 0, perDelivery = 0, speed = 0, health = 0, regen = 0, guard = 0;
  double heatFactor = 0, radiationFactor = 0, maxHeat = 0;
  auto form = [&] {
    workers = b.Effect(UpgradeType::PersonnelCount);
    perDelivery = b.Effect(UpgradeType::CoolingAmount) *
                  (1 + Chance(b.Effect(UpgradeType::CriticalChance)) *
                           (b.Effect(UpgradeType::CriticalDamage) - 1));
    speed =
        b.Effect(UpgradeType::RunSpeed) *
        (1 + ActiveShare(Chance(b.Effect(UpgradeType::SpeedChance)),
                         b.Effect(UpgradeType::SpeedCoolDown), b.Effect(UpgradeType::SpeedTime)));
    health = b.Effect(UpgradeType::Health);
    regen = b.Effect(UpgradeType::HealthRegen);
    guard =
        Reduction(b.Effect(UpgradeType::Defense)) *
        (1 - ActiveShare(Chance(b.Effect(UpgradeType::DodgeChance)),
                         b.Effect(UpgradeType::DodgeCoolDown), b.Effect(UpgradeType::DodgeTime)));
    heatFactor = Reduction(b.Effect(UpgradeType::SlowHeatGrowthRate));
    radiationFactor = Reduction(b.Effect(UpgradeType::SlowRadGrowthRate));
    maxHeat = b.Effect(UpgradeType::IncreaseMaxReactorHeat);
  };
  form();

  // Heat below zero takes each increase twice, until it is back at zero.
  auto heatUp = [&](double increase) {
    const double toZero = std::max(0.0, -st.heat) / 2;
    st.heat =
        increase <= toZero ? st.heat + 2 * increase : std::max(st.heat, 0.0) + increase - toZero;
  };

  // The round while workers live.
  double noneAliveSince = -1;
  while (st.time < kLongest) {
    bool changed = false;
    for (; next < s.plan.size() && s.plan[next].time <= st.time; ++next) {
      b.Level(s.plan[next].line) += 1;
      if (s.plan[next].line == UpgradeType::Health) {
        for (WorkerGroup& g : groups) g.health += b.factor[Build::Index(UpgradeType::Health)];
      }
      changed = true;
    }
    if (changed) form();
    while (st.spawned < static_cast<int>(workers) && st.spawned <= st.time) {
      WorkerGroup& g = groups[static_cast<std::size_t>(st.nextRoute) % routes];
      g.health = (g.health * g.count + health) / (g.count + 1);
      ++g.count;
      ++st.spawned;
      st.nextRoute = static_cast<int>((static_cast<std::size_t>(st.nextRoute) + 1) % routes);
    }
    double deliveries = 0;
    int living = 0;
    for (std::size_t r = 0; r < routes; ++r) {
      deliveries += groups[r].count * speed / cycle(r);
      living += groups[r].count;
    }
    const double frames = h * kFramesPerSecond;
    const double rateAfter = st.heatRate + frames * heatStep;
    heatUp(0.5 * (st.heatRate + rateAfter) * heatFactor * h);
    st.heatRate = rateAfter;
    st.heat -= perDelivery * deliveries * h;
    if (st.heat > maxHeat) return st.time + h;

    const double radiationAfter = st.radiationRate + frames * radiationStep;
    const double radiation =
        st.radiation + 0.5 * (st.radiationRate + radiationAfter) * radiationFactor * h * 0.5;
    st.radiation += 0.5 * (st.radiationRate + radiationAfter) * radiationFactor * h;
    st.radiationRate = radiationAfter;
    for (std::size_t r = 0; r < routes; ++r) {
      WorkerGroup& g = groups[r];
      if (g.count == 0) continue;
      g.health = std::min(health, g.health + (regen - radiation * exposure(r) * guard) * h);
      if (g.health < 0) g.count = 0;
    }
    st.time += h;
    if (living == 0 && st.spawned >= static_cast<int>(workers)) {
      if (noneAliveSince < 0) noneAliveSince = st.time;
      if (st.time - noneAliveSince >= 6) break;  // the rush begins
    }
  }

  // The rush: every frame a second update whose multiplier m grows by 0.1, so a frame
  // brings the heat of 1 + m frames and counts 1 + m frames of time. Taken ten frames
  // at a time at their middle values; the last stretch by the share of it needed.
  constexpr double kChunk = 10;
  double m = 1;
  for (int chunk = 0; chunk < 200000; ++chunk) {
    const double middleM = m + 0.05 * (kChunk - 1);
    const double middleRate = st.heatRate + heatStep * kChunk;
    const double time = kChunk * kFrame * (1 + middleM);
    const double increase = middleRate * heatFactor * time;
    // Below zero each increase counts twice until the heat is back at zero.
    const double toZero = std::max(0.0, -st.heat) / 2;
    const double above = st.heat > 0 ? st.heat : 0;
    if (increase > toZero && above + increase - toZero > maxHeat) {
      // The meltdown falls within this stretch, after the share of it that it needs.
      const double share = (toZero + maxHeat - above) / increase;
      return st.time + std::clamp(share, 0.0, 1.0) * time;
    }
    heatUp(increase);
    st.heatRate += 2 * heatStep * kChunk;
    st.time += time;
    m += 0.1 * kChunk;
  }
  return st.time;
}

double LnStrength(const Build& b, const Situation& s, const RoundState& state) {
  // This runs a whole forecast, which makes it by far the dearest part of comparing builds.
  const double survived = ForecastSurvival(b, s, state);
  // Faster growth is worth its share of what is still to come: cash for the rest of
  // this round (it arrives with the square of the time), credits for all rounds after.
  const double expected = std::max(s.expected, state.time + 1);
  const double share = (state.time / expected) * (state.time / expected);
  // After 30 of 60 expected seconds the share is 0.25, so cash growth weighs 0.3 * 0.75 = 0.225
  // and credit growth 0.075. Between rounds both weigh 0.3.
  const double cashLeft = s.inRound ? std::max(0.0, 1 - share) : 1;
  const double cashWorth = 0.3 * cashLeft;
  const double creditWorth = s.inRound ? 0.1 * cashLeft : 0.3;
  // Surviving 5 percent longer adds about 0.049, whatever the length of the round. Times under one
  // second count as one, so this term is never negative; both growth effects must be above zero
  // for their logarithms.
  return std::log(std::max(survived, 1.0)) +
         cashWorth * std::log(b.Effect(UpgradeType::IncreaseMoneyGrowthRate)) +
         creditWorth * std::log(b.Effect(UpgradeType::IncreaseCreditGrowthRate));
}

}  // namespace App::Bot
