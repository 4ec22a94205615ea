/*
 * Keeps one list of content builders and registers a scene function that runs them on a new canvas
 * before making the shell. The list is read when the scene is built, not when it is registered, so
 * AddContent may come before or after Register.
 */
#include "core/shell/MainSceneShell.h"

#include <utility>
#include <vector>

#include "core/loading/SceneController.h"
#include "core/notifications/InGameNotificationController.h"
#include "core/shell/GameController.h"
#include "core/shell/SaveProblemNotice.h"
#include "core/shell/ShellContent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"

namespace Core {
namespace {

std::vector<MainSceneShell::ContentBuilder>& Content() {
  // Constructed on first use, so a builder can be added even during static initialization.
  static std::vector<MainSceneShell::ContentBuilder> builders;
  return builders;
}

}  // namespace

void MainSceneShell::Register() {
  Platform::SceneManager::RegisterScene(SceneController::mainGameScene, [](Platform::Scene&) {
    Core::InGameNotificationController::EnsureCreated();
    Platform::GameObject* canvas = Platform::Widgets::MakeRoot("MainCanvas")->gameObject();
    // A copy, so a builder that calls AddContent cannot invalidate the loop; its addition takes
    // part from the next build.
    const std::vector<ContentBuilder> builders = Content();
    for (const ContentBuilder& build : builders) build(*canvas);
    BuildShell(canvas);
  });
}

void MainSceneShell::AddContent(ContentBuilder builder) { Content().push_back(std::move(builder)); }

GameController* MainSceneShell::BuildShell(Platform::GameObject* canvas) {
  auto* shell = Platform::GameObject::Create("GameController")->AddComponent<GameController>();
  // GameController::Awake copies saveCooldown and may spawn setInitVolumePrefab, so these fields
  // have to be set before it runs.
  shell->saveCooldown = GameController::SaveCooldownSetting();
  shell->soundAudioMixer = &Platform::AudioMixer::Main();
  shell->gameMusic.SetClip(Platform::AudioClips::Get("music"));
  shell->gameMusic.SetGroup(Platform::AudioMixer::Main().FindGroup("Music"));
  shell->gameMusic.SetLoop(true);
  shell->setInitVolumePrefab = ShellContent::InitVolumePanel();
  shell->setInitVolumeSpawnArea = Platform::Widgets::MakeNode(canvas, "SetInitVolumeSpawnArea");
  shell->safeArea = Platform::Widgets::MakeNode(canvas, "safeArea");
  SaveProblemNotice::Build(canvas);
  return shell;
}

// Forgets the builders only; the scene stays registered.
void MainSceneShell::ResetStatics() { Content().clear(); }

}  // namespace Core
