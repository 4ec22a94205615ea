#pragma once

namespace Round {

// Registers the round's commands with the headless scenario runner (call it from the
// game's bootstrap). Each needs the main scene's round objects (BuildRoundObjects).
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
void RegisterScenarioCommands();

}  // namespace Round
