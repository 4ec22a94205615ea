/*
 * Reads, writes and removes the player's data through the shared backend client. Each coroutine
 * calls Gate before it builds or sends anything; an error answer does not throw but comes back as
 * false or an empty map.
 */
#include "backend/PlayFabPlayerData.h"

#include "backend/PlayFabLogging.h"
#include "backend/PlayFabLogin.h"
#include "backend/PlayFabService.h"

namespace Backend {

void PlayFabPlayerData::Gate() {
  if (!PlayFabLogin::IsConnectedToPlayfab()) {
    throw Platform::PendingFailure(PlayFabService::kNotConnected);
  }
}

Platform::Pending<bool> PlayFabPlayerData::SetPlayerTitleData(
    std::map<std::string, std::string> data) {
  Gate();
  // `data` is the coroutine's own copy, so the caller's map does not gain the log.
  data[PlayFabLogging::defaultLogFileName] = PlayFabLogging::CarriedLogJson();
  const auto answer = co_await PlayFabService::Client().UpdateUserData(data);
  co_return answer.ok();
}

Platform::Pending<std::map<std::string, std::string>> PlayFabPlayerData::GetPlayerTitleData(
    std::vector<std::string> keys) {
  Gate();
  auto answer = co_await PlayFabService::Client().GetUserData(keys);
  if (!answer.ok()) co_return std::map<std::string, std::string>();
  // `answer` is not const here, so that the map can be moved out of it.
  co_return std::move(answer.value.Data);
}

Platform::Pending<bool> PlayFabPlayerData::DeletePlayerTitleData(std::vector<std::string> keys) {
  Gate();
  const auto answer = co_await PlayFabService::Client().RemoveUserData(keys);
  co_return answer.ok();
}

}  // namespace Backend
