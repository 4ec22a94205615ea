#pragma once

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
//      point, radiation areas, gem spawner), and the round's screens: the round
//      controller opens the round view, the round-over panel and the promotion panel
//      through the menu's views and panels;
//   5. the round view "MainCanvas/RoundView" (in-round screens and the map's
//      pictures), hidden until a round starts;
//   6. the main view "MainCanvas/MainMenu" with its header (whose rods button opens
//      the rods panel), pages (the credit upgrade buttons on the upgrades page, the
//      research slots on the research page, the manager cards on the managers page,
//      whose reveal panel the card controller opens) and footer;
//   7. "UIController", wired to both views;
//   8. the shell "GameController", whose pop-up root "MainCanvas/safeArea" comes last
//      under the canvas so that pop-up panels are drawn above both views.
class MainGameScene {
 public:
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
