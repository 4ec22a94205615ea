#pragma once

#include "app/GameWiring.h"
#include "managers/ManagerBaseDataSO.h"
#include "progression/menu/MainMenuBuilder.h"
#include "round/RodsContent.h"
#include "round/RoundContent.h"

namespace App {

// The game's main scene "MainGameScene", composed from the subsystems' own builders
// in this order:
//   1. the toast service (created with the first main scene, kept across reloads);
//   2. the UI root "MainCanvas";
//   3. the icon registry ("ImageController", kept across reloads), the scene's
//      plutonium rods controller ("PlutoniumRodsController", with the rods' content),
//      its research slots
//      ("ResearchController") and its card controller ("ManagerController", with the
//      manager cards' content);
//   4. the round's world objects under "Round" (round controller, workers' spawn
//      point, radiation areas, gem spawner);
//   5. the round view "MainCanvas/RoundView" (in-round screens and the map's
//      pictures), hidden until a round starts;
//   6. the main view "MainCanvas/MainMenu" with its header (whose rods button opens
//      the rods panel), pages (the credit upgrade buttons on the upgrades page, the
//      research slots on the research page, the manager cards on the managers page)
//      and footer;
//   7. "UIController", wired to both views;
//   8. the shell "GameController", whose pop-up root "MainCanvas/safeArea" comes last
//      under the canvas so that pop-up panels are drawn above both views.
// The screens that the lower layers open (the round's screens, the cards' reveal
// panel, the header's and the settings panel's online panels and consent panel) and
// the round's values that they read come in through their ports: Wire fills those.
class MainGameScene {
 public:
  // Fills the round's and the screens' part of `wiring`: the upgrade wallets, the text
  // readouts, the round's screens, the reveal panel, the header's templates and the
  // leaderboard and consent openers.
  static void Wire(GameWiring& wiring);
  // Registers the scene's builder (replacing any earlier one) with the round's map,
  // the main menu's content, the manager cards' content and the rods' content.
  static void Register(Round::RoundContent map, Progression::MainMenuContent menu,
                       Managers::ManagerBaseDataSO managers, Round::RodsContent rods);
  // The same with the shipped rods' content (throws for a bad file).
  static void Register(Round::RoundContent map, Progression::MainMenuContent menu,
                       Managers::ManagerBaseDataSO managers);
  // The same with the shipped manager cards' content (throws for a bad file).
  static void Register(Round::RoundContent map, Progression::MainMenuContent menu);
  // The same with the shipped content (throws for a bad file, naming the entry).
  static void Register();
};

}  // namespace App
