#include "app/MainGameScene.h"

#include "core/loading/SceneController.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/shell/MainGameScene.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "progression/PlutoniumRodsController.h"
#include "progression/menu/MainMenuBuilder.h"
#include "progression/menu/UIController.h"
#include "round/RoundObjects.h"
#include "round/ui/RoundUI.h"

namespace App {

namespace {

using Assets::QuorvaneStudioBoilerPlate::Controllers::SceneController;
using Assets::QuorvaneStudioBoilerPlate::InGameNotification::Scripts::InGameNotificationController;
using Assets::Scripts::Controllers::UIController;
using Assets::Scripts::Controllers::PlutoniumRods::PlutoniumRodsController;
namespace MainMenu = Assets::Scripts::UI::MainMenu;
using ShellScene = Assets::QuorvaneStudioBoilerPlate::Controllers::MainGameScene;

// The scene object that carries the rods controller through the scene's life.
class PlutoniumRodsObject : public Platform::Behaviour {
 public:
  void Awake() override { controller.Awake(); }
  void OnDestroy() override { controller.OnDestroy(); }
  PlutoniumRodsController controller;
};

void Build(const Round::RoundContent& roundMap) {
  InGameNotificationController::EnsureCreated();
  Platform::GameObject* canvas = Platform::Widgets::MakeRoot("MainCanvas")->gameObject();
  Platform::GameObject::Create("PlutoniumRodsController")->AddComponent<PlutoniumRodsObject>();

  const Round::RoundObjects round =
      Round::BuildRoundObjects(Platform::GameObject::Create("Round"), roundMap);
  // The round view's screens, under "RoundView".
  Platform::GameObject* roundView = Platform::Widgets::MakeNode(canvas, "RoundView");
  Assets::Scripts::UI::RoundUI::Build(roundView, roundMap, &round);

  const MainMenu::MainMenuView mainView =
      MainMenu::BuildMainMenu(canvas, MainMenu::LoadMainMenuContent());

  auto* ui = Platform::GameObject::Create("UIController")->AddComponent<UIController>();
  ui->roundUI = roundView;
  ui->mainUI = mainView.mainUI;
  ui->mainLaningUI = mainView.landingPage;
  ui->mainUpgradeUI = mainView.upgradePage;
  ui->mainResearchUI = mainView.researchPage;
  ui->mainManagerUI = mainView.managerPage;
  roundView->SetActive(false);

  ShellScene::BuildShell(canvas);
}

}  // namespace

void MainGameScene::Register(Round::RoundContent roundMap) {
  Platform::SceneManager::RegisterScene(
      SceneController::mainGameScene,
      [roundMap = std::move(roundMap)](Platform::Scene&) { Build(roundMap); });
}

}  // namespace App
