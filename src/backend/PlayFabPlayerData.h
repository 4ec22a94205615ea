#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Pending.h"

namespace Backend {

// The signed-in player's data on the backend: a map of string keys to string
// values. Both operations are gated: while not signed in they fail at once with
// "Not connected to Playfab" and send nothing.
class PlayFabPlayerData {
 public:
  // Writes the keys of `data`, with the error log added under "Log File" (in place
  // of an entry of that key); true on success, false on an error answer.
  static Platform::Pending<bool> SetPlayerTitleData(std::map<std::string, std::string> data);
  // The values of those of `keys` that the player has; empty on an error answer.
  static Platform::Pending<std::map<std::string, std::string>> GetPlayerTitleData(
      std::vector<std::string> keys);

  // Removes the keys from the player's data (without the error log); true on
  // success, false on an error answer.
  static Platform::Pending<bool> DeletePlayerTitleData(std::vector<std::string> keys);

  // Throws Platform::PendingFailure("Not connected to Playfab") while not signed in;
  // a coroutine that calls it first fails at once.
  static void Gate();
};

}  // namespace Backend
