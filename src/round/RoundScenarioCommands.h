#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Round {

// Registers the round's commands with the headless scenario runner through `runner`
// (the game's bootstrap passes the runner's operations). Each needs the main scene's round objects
// (BuildRoundObjects).
//   start-round                   starts a round (the landing page's start button)
//   buy-cash UPGRADE_TYPE         buys one round level with cash (PersonnelCount, ...)
//   buy-powerup ROUND_UPGRADE     buys a gem power-up (RegenUpgrade, CoolingUpgrade,
//                                 HeatUpgrade, Revive)
//   run-until-meltdown [SECONDS]  runs frames until the round ends (at most SECONDS of
//                                 frame time, default 3600; failing when it runs on)
//   expect-round FIELD VALUE      checks the round: in-progress, paused, rushing (true or
//                                 false); workers, alive (counts); time-played, heat,
//                                 cash, credits, gems, highest-tier (numbers); a number
//                                 may be prefixed with >=, <=, > or <
struct ScenarioHooks {
  using Handler = std::function<std::string(const std::vector<std::string>& arguments)>;
  // Adds a command to the runner.
  std::function<void(std::string name, Handler handler)> registerCommand;
  // Runs frames at the run's frame time.
  std::function<void(std::int64_t count)> stepFrames;
};
void RegisterScenarioCommands(const ScenarioHooks& runner);

}  // namespace Round
