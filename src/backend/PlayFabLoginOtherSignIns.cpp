#include "backend/PlayFabLogin.h"
#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "platform/services/Device.h"

namespace Backend {

PlayFabLogin::Pending PlayFabLogin::LoginCustomIdRequest() {
  const auto answer = co_await PlayFabService::Client().LoginWithCustomID(
      Platform::Device::CustomIdentifier(), true, requestParams);
  if (!answer.ok()) {
    entityId = "";
    entityType = "";
    co_return false;
  }
  Login(answer.value);
  co_return true;
}

PlayFabLogin::Pending PlayFabLogin::LinkWithCustomIdRequest() {
  const auto answer =
      co_await PlayFabService::Client().LinkCustomID(Platform::Device::CustomIdentifier(), true);
  co_return answer.ok();
}

PlayFabLogin::Pending PlayFabLogin::LoginWithIosDeviceID() {
  const auto answer = co_await PlayFabService::Client().LoginWithIOSDeviceID(
      Platform::Device::UniqueIdentifier(), true, requestParams);
  if (!answer.ok()) co_return false;
  Login(answer.value);
  co_return true;
}

PlayFabLogin::Pending PlayFabLogin::LinkWithIosDeviceId() {
  PlayFabPlayerData::Gate();
  const auto answer =
      co_await PlayFabService::Client().LinkIOSDeviceID(Platform::Device::UniqueIdentifier(), true);
  if (!answer.ok()) co_return false;
  PlayFabEventController::FireAccountLinked();
  co_return true;
}

}  // namespace Backend
