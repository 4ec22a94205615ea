/*
 * Signs in with an id taken from the device, or links that id to an account: a custom id or the
 * iOS device id. Each coroutine reads the id, ends with false when there is none, then awaits one
 * client call. A sign-in hands a good answer to Login before it reports true.
 */
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "platform/services/Device.h"

namespace Backend {

PlayFabLogin::Pending PlayFabLogin::LoginCustomIdRequest() {
  // No id when the stored one cannot be read (logged): no sign-in with another.
  if (std::optional<std::string> id = Platform::Device::CustomIdentifier()) {
    const auto answer =
        co_await PlayFabService::Client().LoginWithCustomID(std::move(*id), true, requestParams);
    if (answer.ok()) {
      Login(answer.value);
      co_return true;
    }
  }
  // Reached without an id and after an error answer alike, so no entity of an earlier sign-in
  // stays behind.
  entityId = "";
  entityType = "";
  co_return false;
}

PlayFabLogin::Pending PlayFabLogin::LinkWithCustomIdRequest() {
  std::optional<std::string> id = Platform::Device::CustomIdentifier();
  if (!id) co_return false;
  const auto answer = co_await PlayFabService::Client().LinkCustomID(std::move(*id), true);
  co_return answer.ok();
}

PlayFabLogin::Pending PlayFabLogin::LoginWithIosDeviceID() {
  std::optional<std::string> id = Platform::Device::UniqueIdentifier();
  if (!id) co_return false;
  const auto answer =
      co_await PlayFabService::Client().LoginWithIOSDeviceID(std::move(*id), true, requestParams);
  if (!answer.ok()) co_return false;
  Login(answer.value);
  co_return true;
}

PlayFabLogin::Pending PlayFabLogin::LinkWithIosDeviceId() {
  // Thrown inside the coroutine, so a missing sign-in fails the Pending, while a missing id or an
  // error answer gives false.
  PlayFabPlayerData::Gate();
  std::optional<std::string> id = Platform::Device::UniqueIdentifier();
  if (!id) co_return false;
  const auto answer = co_await PlayFabService::Client().LinkIOSDeviceID(std::move(*id), true);
  if (!answer.ok()) co_return false;
  PlayFabEventController::FireAccountLinked();
  co_return true;
}

}  // namespace Backend
