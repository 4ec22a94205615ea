#include "core/loading/LoadingScene.h"

#include "core/Ports.h"
#include "core/loading/SceneController.h"
#include "core/loading/StartUpHooks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Core {
namespace {

// The log subscription that feeds the error log; made once per process.
int& LogRoute() {
  static int id = 0;
  return id;
}

}  // namespace

void LoadingScene::Awake() {
  Platform::Time::SetTargetFrameRate(kFrameRateCap);
  if (LogRoute() == 0) {
    LogRoute() = Platform::Debug::Subscribe(
        [](const std::string& message, const std::string& stackTrace, Platform::LogType type) {
          // A copy, so that the error log stays alive while it writes.
          const Platform::Debug::Handler errorLog = Ports::Current().errorLog;
          errorLog(message, stackTrace, type);
        });
  }
  Ports::Current().analytics->Setup();
}

void LoadingScene::Start() {
  loading = Platform::SceneManager::LoadSceneAsync(Core::SceneController::mainGameScene);
  if (loading) loading->allowSceneActivation = false;
  Ports::Current().startBackendConnect();
}

void LoadingScene::Update() {
  // With the limit at 0.8, a progress of 0.8 still holds and 0.9 releases.
  if (loading && loading->progress() > kActivateAfterProgress) loading->allowSceneActivation = true;
}

void LoadingScene::ResetStatics() {
  if (LogRoute() != 0) Platform::Debug::Unsubscribe(LogRoute());
  LogRoute() = 0;
}

}  // namespace Core
