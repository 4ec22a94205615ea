#include "app/MainGameScene.h"

#include <memory>
#include <utility>

#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/ui/LeaderBoardSelectPrefab.h"
#include "backend/ui/PlutoniumRodLadderPrefab.h"
#include "core/loading/SceneController.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/shell/MainSceneShell.h"
#include "managers/ManagerController.h"
#include "managers/ui/ManagerScreens.h"
#include "managers/ui/NewManagerRevealPrefab.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "player_services/PlayerServicesScene.h"
#include "player_services/settings/SettingsController.h"
#include "progression/menu/HeaderPrefab.h"
#include "progression/menu/MainMenuBuilder.h"
#include "progression/menu/UIController.h"
#include "progression/research/ResearchController.h"
#include "progression/research/ResearchScreens.h"
#include "progression/upgrades/CreditUpgradePrefab.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeDetailsPrefab.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "round/PlutoniumRodsController.h"
#include "round/RoundObjects.h"
#include "round/RoundTextReadouts.h"
#include "round/RoundUpgradeWallets.h"
#include "round/panels/RoundPanelScreens.h"
#include "round/ui/RoundUI.h"

namespace App {

namespace {

using Core::InGameNotificationController;
using Core::SceneController;
using Managers::ManagerBaseDataSO;
using Managers::ManagerController;
using PlayerServices::SettingsController;
using Progression::CreditUpgradePrefab;
using Progression::ImageController;
using Progression::ResearchController;
using Progression::UIController;
using Progression::UpgradeDetailsPrefab;
using Progression::UpgradeExplanationOpener;
using Round::PlutoniumRodsController;
using Round::RodsContent;
using Round::RoundPanelScreens;

// The scene object that carries the rods controller through the scene's life.
class PlutoniumRodsObject : public Platform::Behaviour {
 public:
  // The controller is held by value, so it lives exactly as long as this component, and it learns
  // of the scene's start and end through these two forwards.
  void Awake() override { controller.Awake(); }
  void OnDestroy() override { controller.OnDestroy(); }
  PlutoniumRodsController controller;
};

void Build(const Round::RoundContent& map, const Progression::MainMenuContent& menu,
           const ManagerBaseDataSO& managers, const RodsContent& rods) {
  InGameNotificationController::EnsureCreated();
  Backend::Leaderboards::EnsureLeaderBoardControllers();
  Platform::GameObject* canvas = Platform::Widgets::MakeRoot("MainCanvas")->gameObject();
  if (ImageController::Instance == nullptr) ImageController::Create();
  PlutoniumRodsController& rodsController = Platform::GameObject::Create("PlutoniumRodsController")
                                                ->AddComponent<PlutoniumRodsObject>()
                                                ->controller;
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

  // The in-round screens and the map's pictures (the reactor at the round's reactor
  // anchor), shown and hidden with the round view.
  Platform::GameObject* roundView = Platform::Widgets::MakeNode(canvas, "RoundView");
  const Round::RoundUI roundUI = Round::RoundUI::Build(roundView, map, &round);

  const Progression::MainMenuView mainView = Progression::BuildMainMenu(canvas, menu);
  CreditUpgradePrefab::BuildPage(mainView.upgradePage);
  UpgradeExplanationOpener::SetOpener(&UpgradeDetailsPrefab::Open);
  Progression::BuildResearchPage(mainView.researchPage);
  Managers::BuildManagerPage(mainView.managerPage);

  auto* ui = Platform::GameObject::Create("UIController")->AddComponent<UIController>();
  ui->roundUI = roundView;
  ui->mainUI = mainView.mainUI;
  ui->mainLaningUI = mainView.landingPage;
  ui->mainUpgradeUI = mainView.upgradePage;
  ui->mainResearchUI = mainView.researchPage;
  ui->mainManagerUI = mainView.managerPage;
  roundView->SetActive(false);

  // The settings panels behind both headers' settings buttons, the back key and the
  // shell's first-start volume panel.
  SettingsController::Install(mainView.header, roundUI.header);

  auto* shell = Core::MainSceneShell::BuildShell(canvas);
  PlayerServices::BuildPlayerServices(canvas, mainView.landingPage, roundView, shell);
}

}  // namespace

void MainGameScene::Wire(GameWiring& wiring) {
  // The upgrade and research buys pay from the round's wallets.
  wiring.calculators.wallets = std::make_shared<Round::RoundUpgradeWallets>();
  // The header and readout texts show the round's values.
  wiring.core.textReadouts = std::make_shared<Round::RoundTextReadouts>();
  // The round controller opens the round view, the round-over panel and the promotion
  // panel through the menu's views and panels.
  wiring.round.screens = std::make_shared<RoundPanelScreens>();
  // The card controller opens the managers page's reveal panel.
  wiring.managers.revealScreen = std::make_shared<Managers::ManagerRevealScreen>();
  // The header's rods and leaderboard buttons, and the settings panel's leaderboard and
  // consent buttons.
  wiring.progression.plutoniumRodLadder = Backend::PlutoniumRodLadderTemplate();
  wiring.progression.leaderBoardSelect = Backend::LeaderBoardSelectTemplate();
  wiring.core.openLeaderboards = &Backend::OpenLeaderBoardSelect;
  wiring.progression.openConsentPanel = &PlayerServices::OpenConsentPanel;
}

void MainGameScene::Register(Round::RoundContent map, Progression::MainMenuContent menu,
                             ManagerBaseDataSO managers, RodsContent rods) {
  Platform::SceneManager::RegisterScene(
      SceneController::mainGameScene,
      [map = std::move(map), menu = std::move(menu), managers = std::move(managers),
       rods](Platform::Scene&) { Build(map, menu, managers, rods); });
}

void MainGameScene::Register(Round::RoundContent map, Progression::MainMenuContent menu,
                             ManagerBaseDataSO managers) {
  Register(std::move(map), std::move(menu), std::move(managers), RodsContent::Load());
}

void MainGameScene::Register(Round::RoundContent map, Progression::MainMenuContent menu) {
  Register(std::move(map), std::move(menu), ManagerBaseDataSO::Load());
}

void MainGameScene::Register() {
  Register(Round::RoundContent::Load(), Progression::LoadMainMenuContent());
}

}  // namespace App
