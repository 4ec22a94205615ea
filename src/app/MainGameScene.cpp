/*
 * Turns content that is read once into a scene that can be built again on a later load.
 * Registering sets two shared hooks, one for payments and one for text values, and stores a
 * closure that owns the content; when the scene is loaded, the closure lends that content by const
 * reference to a single build function. The build works strictly forward: the canvas, round view,
 * menu pages and shell that one step returns are handed to later steps, so the steps cannot be
 * freely reordered. The shorter overloads fill in the content they were not given and end in the
 * longest one.
 */
#include "app/MainGameScene.h"

#include <memory>
#include <utility>

#include "backend/leaderboards/_LeaderBoardController.h"
#include "backend/ui/LeaderBoardSelectPrefab.h"
#include "backend/ui/PlutoniumRodLadderPrefab.h"
#include "core/loading/SceneController.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/shell/MainGameScene.h"
#include "core/text/GameTextController.h"
#include "core/ui/LeaderboardsOpener.h"
#include "managers/ManagerController.h"
#include "managers/ui/ManagerScreens.h"
#include "managers/ui/NewManagerRevealPrefab.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "player_services/PlayerServicesScene.h"
#include "player_services/settings/_SettingsController.h"
#include "progression/PlutoniumRodsController.h"
#include "progression/menu/MainMenuBuilder.h"
#include "progression/menu/UIController.h"
#include "progression/menu/_HeaderPrefab.h"
#include "progression/research/ResearchController.h"
#include "progression/research/ResearchScreens.h"
#include "progression/upgrades/CreditUpgradePrefab.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeDetailsPrefab.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "round/RoundObjects.h"
#include "round/RoundTextReadouts.h"
#include "round/RoundUpgradeWallets.h"
#include "round/_RoundController.h"
#include "round/panels/RoundPanelScreens.h"
#include "round/ui/RoundUI.h"

namespace App {

namespace {

using Assets::QuorvaneStudioBoilerPlate::Controllers::SceneController;
using Assets::QuorvaneStudioBoilerPlate::InGameNotification::Scripts::InGameNotificationController;
using Assets::QuorvaneStudioBoilerPlate::Managers::ManagerController;
using Assets::QuorvaneStudioBoilerPlate::Managers::DataAssets::ManagerBaseDataSO;
using Assets::Scripts::Controllers::ImageController;
using Assets::Scripts::Controllers::ResearchController;
using Assets::Scripts::Controllers::UIController;
using Assets::Scripts::Controllers::PlutoniumRods::PlutoniumRodsController;
using Assets::Scripts::Controllers::PlutoniumRods::RodsContent;
using Assets::Scripts::Controllers::RoundControllers::_RoundController;
using Assets::Scripts::UI::CreditUpgradePrefab;
using Assets::Scripts::UI::UpgradeDetailsPrefab;
using Assets::Scripts::UI::UpgradeExplanationOpener;
using Assets::Scripts::UI::RoundOver::RoundPanelScreens;
namespace MainMenu = Assets::Scripts::UI::MainMenu;
namespace Boards = Assets::Scripts::UI::LeaderBoards;
namespace ManagerScreens = Assets::QuorvaneStudioBoilerPlate::Managers::Scripts::UI;
using ShellScene = Assets::QuorvaneStudioBoilerPlate::Controllers::MainGameScene;
using SettingsController =
    Assets::QuorvaneStudioBoilerPlate::Settings::Scripts::_SettingsController;

// The scene object that carries the rods controller through the scene's life.
class PlutoniumRodsObject : public Platform::Behaviour {
 public:
  // The controller is held by value, so it lives exactly as long as this component, and it learns
  // of the scene's start and end through these two forwards.
  void Awake() override { controller.Awake(); }
  void OnDestroy() override { controller.OnDestroy(); }
  PlutoniumRodsController controller;
};

// Runs again for a reload, with the same content. Services that outlive a scene are therefore
// created through an Ensure call or a null check, while scene objects are made afresh and the
// static hooks are simply set again.
void Build(const Round::RoundContent& map, const MainMenu::MainMenuContent& menu,
           const ManagerBaseDataSO& managers, const RodsContent& rods) {
  InGameNotificationController::EnsureCreated();
  Assets::Scripts::LeaderBoards::EnsureLeaderBoardControllers();
  Platform::GameObject* canvas = Platform::Widgets::MakeRoot("MainCanvas")->gameObject();
  // Without this check a reload would create a second icon registry beside the one that was kept.
  if (ImageController::Instance == nullptr) ImageController::Create();
  PlutoniumRodsController& rodsController = Platform::GameObject::Create("PlutoniumRodsController")
                                                ->AddComponent<PlutoniumRodsObject>()
                                                ->controller;
  // The controller is new in each build, so its three rates have to be filled from the content
  // each time; the reference taken above points into the component and is good only while that
  // object exists.
  rodsController.HeatPerRod = rods.HeatPerRod;
  rodsController.MoneyPerRod = rods.MoneyPerRod;
  rodsController.CreditCostPerRod = rods.CreditCostPerRod;
  Platform::GameObject::Create("ResearchController")->AddComponent<ResearchController>();

  // The card controller comes before the round's objects, so that its start (which
  // adopts the save's cards and rebuilds the game-wide effects) runs first.
  auto* cards =
      Platform::GameObject::Create("ManagerController")->AddComponent<ManagerController>();
  cards->managerBaseDataSO = managers;

  const Round::RoundObjects round =
      Round::BuildRoundObjects(Platform::GameObject::Create("Round"), map);
  _RoundController::SetScreens(std::make_shared<RoundPanelScreens>());

  // The in-round screens and the map's pictures (the reactor at the round's reactor
  // anchor), shown and hidden with the round view.
  Platform::GameObject* roundView = Platform::Widgets::MakeNode(canvas, "RoundView");
  // The address passed here is that of a local, so it is valid only until this function returns.
  const Assets::Scripts::UI::RoundUI roundUI =
      Assets::Scripts::UI::RoundUI::Build(roundView, map, &round);

  // The view returned here supplies the pages and the header that the following steps fill and
  // connect, so it has to exist before any of them.
  const MainMenu::MainMenuView mainView = MainMenu::BuildMainMenu(canvas, menu);
  CreditUpgradePrefab::BuildPage(mainView.upgradePage);
  UpgradeExplanationOpener::SetOpener(&UpgradeDetailsPrefab::Open);
  Assets::Scripts::UI::Research::BuildResearchPage(mainView.researchPage);
  mainView.header->plutoniumRodLadderPrefab = Boards::PlutoniumRodLadderTemplate();
  mainView.header->leaderBoardSelectPrefab = Boards::LeaderBoardSelectTemplate();
  // The opener is a plain function pointer set from here, which lets code under core open a panel
  // that lives under backend without including it.
  Assets::Scripts::UI::LeaderboardsOpener::SetOpener(&Boards::OpenLeaderBoardSelect);
  ManagerScreens::BuildManagerPage(mainView.managerPage);
  ManagerController::SetRevealScreen(std::make_shared<ManagerScreens::ManagerRevealScreen>());

  // The controller is given the root node of each view and page, all of which must have been built
  // by this point.
  auto* ui = Platform::GameObject::Create("UIController")->AddComponent<UIController>();
  ui->roundUI = roundView;
  ui->mainUI = mainView.mainUI;
  ui->mainLaningUI = mainView.landingPage;
  ui->mainUpgradeUI = mainView.upgradePage;
  ui->mainResearchUI = mainView.researchPage;
  ui->mainManagerUI = mainView.managerPage;
  // The view is hidden at its root, once its screens have been built beneath it and the UI
  // controller holds it.
  roundView->SetActive(false);

  // The settings panels behind both headers' settings buttons, the back key and the
  // shell's first-start volume panel.
  SettingsController::Install(mainView.header, roundUI.header);

  // The player services come after the shell because they need its pointer as well as the canvas,
  // the landing page and the round view.
  auto* shell = ShellScene::BuildShell(canvas);
  Assets::QuorvaneStudioBoilerPlate::PlayerServices::BuildPlayerServices(
      canvas, mainView.landingPage, roundView, shell);
}

}  // namespace

// Both hooks are set at registration and not in the build, so a scene reload keeps the same
// wallets and readouts, while a new registration replaces them.
void MainGameScene::Register(Round::RoundContent map, MainMenu::MainMenuContent menu,
                             ManagerBaseDataSO managers, RodsContent rods) {
  // The upgrade and research buys pay from the round's wallets.
  Assets::Scripts::Controllers::RoundControllers::Calculators::UpgradeWallets::Set(
      std::make_shared<Assets::Scripts::Controllers::RoundControllers::RoundUpgradeWallets>());
  // The header and readout texts show the round's values.
  Assets::Scripts::Controllers::StaticControllers::GameTextController::SetReadouts(
      std::make_shared<Assets::Scripts::Controllers::RoundControllers::RoundTextReadouts>());
  // The closure owns the content, so the caller's objects need not outlive this call. Its captures
  // are const inside the call, so one build cannot alter what the next one reads.
  Platform::SceneManager::RegisterScene(
      SceneController::mainGameScene,
      [map = std::move(map), menu = std::move(menu), managers = std::move(managers),
       rods](Platform::Scene&) { Build(map, menu, managers, rods); });
}

void MainGameScene::Register(Round::RoundContent map, MainMenu::MainMenuContent menu,
                             ManagerBaseDataSO managers) {
  // The rods' content is loaded while the arguments are evaluated, before the longest overload
  // starts. If loading throws, the hooks and any earlier registration stay as they were.
  Register(std::move(map), std::move(menu), std::move(managers), RodsContent::Load());
}

void MainGameScene::Register(Round::RoundContent map, MainMenu::MainMenuContent menu) {
  Register(std::move(map), std::move(menu), ManagerBaseDataSO::Load());
}

void MainGameScene::Register() {
  // Two files are read here, then the manager cards and then the rods in the overloads below this
  // one. C++ leaves the order of these two arguments open, so if both files are bad, either may be
  // the one reported.
  Register(Round::RoundContent::Load(), MainMenu::LoadMainMenuContent());
}

}  // namespace App
