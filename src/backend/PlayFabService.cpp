#include "backend/PlayFabService.h"

#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace Backend {
namespace {

std::shared_ptr<Platform::BackendClient>& Current() {
  static std::shared_ptr<Platform::BackendClient> client;
  return client;
}

}  // namespace

void PlayFabService::Set(std::shared_ptr<Platform::BackendClient> client) {
  Current() = std::move(client);
}

Platform::BackendClient& PlayFabService::Client() {
  auto& client = Current();
  if (!client) {
    client = std::make_shared<Platform::BackendClient>(
        nullptr,
        Platform::BackendConfig{{}, std::string(Platform::BackendClient::kDefaultTitleId)});
  }
  return *client;
}

void PlayFabService::Shutdown(std::chrono::milliseconds grace) {
  if (auto& client = Current()) client->WaitIdle(grace);
  ResetStatics();
}

void PlayFabService::ResetStatics() {
  // The transport stops with the client; then nothing can post any more, and the
  // answers it posted before are dropped with the queue.
  Current().reset();
  Platform::MainThreadQueue::Clear();
}

}  // namespace Backend
