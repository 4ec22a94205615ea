#include "app/Bootstrap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace App {

namespace {

// Placeholder start scene until the game's own start scene takes its place.
class StartSceneStub : public Platform::Behaviour {
 public:
  void Awake() override { Platform::Time::SetTargetFrameRate(60); }
};

}  // namespace

void RegisterGame() {
  Platform::SceneManager::RegisterScene(kStartScene, [](Platform::Scene&) {
    Platform::GameObject::Create("StartScene")->AddComponent<StartSceneStub>();
  });
  Platform::SceneManager::LoadScene(kStartScene);
}

}  // namespace App
