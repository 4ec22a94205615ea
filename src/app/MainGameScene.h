#pragma once

#include "round/RoundContent.h"

namespace App {

// The game's main scene "MainGameScene", composed from the subsystems' own builders
// in this order:
//   1. the toast service (created with the first main scene, kept across reloads);
//   2. the UI root "MainCanvas";
//   3. the scene's plutonium rods controller ("PlutoniumRodsController");
//   4. the round's world objects (round controller, reactor, workers' spawn point,
//      radiation areas, gem spawner) under "Round";
//   5. the round view "MainCanvas/RoundView", hidden until a round starts;
//   6. the main view "MainCanvas/MainMenu" with its header, pages and footer;
//   7. "UIController", wired to both views;
//   8. the shell "GameController", whose pop-up root "MainCanvas/safeArea" comes last
//      under the canvas so that pop-up panels are drawn above both views;
//   9. the round's screens: the round controller opens the round view, the
//      round-over panel and the promotion panel through the menu's views and panels.
class MainGameScene {
 public:
  // Registers the scene's builder (replacing any earlier one) with the round's map,
  // read and checked once at start.
  static void Register(Round::RoundContent roundMap);
  // The same with the shipped map (throws Round::RoundContentError for a bad one).
  static void Register() { Register(Round::RoundContent::Load()); }
};

}  // namespace App
