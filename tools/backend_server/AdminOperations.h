#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FaultTable.h"
#include "RequestLog.h"
#include "ServerClock.h"
#include "Store.h"

namespace BackendServer {

struct AdminContext {
  Store& store;
  ServerClock& clock;
  FaultTable& faults;
  RequestLog& requests;
};

// Runs /Admin/{name}: the calls of tests and tools. The server answers them only
// on loopback and when started with --admin. nullopt for an unknown name.
std::optional<nlohmann::json> RunAdminOperation(const std::string& name, AdminContext& context,
                                                const nlohmann::json& body);

// "Client/GetTime" or "*" for every operation.
bool IsFaultOperation(const std::string& operation);

}  // namespace BackendServer
