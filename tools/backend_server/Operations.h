#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "RequestReader.h"
#include "ServerClock.h"
#include "Store.h"

namespace BackendServer {

// What the operations read of the server's settings.
struct OperationSettings {
  std::string titleId;
  size_t valueSizeLimit = 300000;
};

// Per-request limits of player data, as the backend applies them.
inline constexpr size_t kMaxKeysPerUpdate = 10;
inline constexpr size_t kMaxKeyLength = 100;
// Entries "GetLeaderboard" returns.
inline constexpr int kLeaderboardSize = 100;
// The entity type of every player entity.
inline constexpr const char* kEntityType = "title_player_account";

struct OperationContext {
  Store& store;
  ServerClock& clock;
  const OperationSettings& settings;
  // The signed-in caller, for operations that need a ticket or an entity token.
  std::optional<Caller> caller;
  // "http://127.0.0.1:PORT": the base of the file upload and download addresses.
  std::string baseUrl;

  const Caller& Signed() const { return *caller; }
};

enum class Auth { None, SessionTicket, EntityToken };

struct Operation {
  std::string path;  // "Client/GetTime"
  Auth auth;
  std::function<nlohmann::json(OperationContext&, const nlohmann::json& body)> run;
};

// Every operation of the API, by path.
const std::vector<Operation>& AllOperations();
const Operation* FindOperation(const std::string& path);

void AddClientOperations(std::vector<Operation>& operations);
void AddCloudScriptOperations(std::vector<Operation>& operations);
void AddFileOperations(std::vector<Operation>& operations);

// Shared by the operation files.
// Refuses an `Entity` member that names another entity than the caller's.
nlohmann::json CheckOwnEntity(const RequestReader& body, const OperationContext& context,
                              bool required);
bool IsValidEmail(const std::string& email);

}  // namespace BackendServer
