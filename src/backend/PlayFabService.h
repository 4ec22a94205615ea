#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/save/ICloudSaveService.h"
#include "platform/services/BackendClient.h"

namespace Backend {

// The process's backend client, which every class of the backend layer talks to.
// The app sets the real one at start (src/app); until then a client without a
// backend stands in, answering every request with a connection error.
class PlayFabService {
 public:
  // The failure of every operation that needs a sign-in while there is none.
  static constexpr const char* kNotConnected = Core::ICloudSaveService::kNotConnected;

  static void Set(std::shared_ptr<Platform::BackendClient> client);
  static Platform::BackendClient& Client();
  // At the end of a run: waits up to `grace` for the requests under way (the last
  // save's upload), then drops the client and its transport.
  static void Shutdown(std::chrono::milliseconds grace);
  // Drops the client, its transport and every answer still queued (tests).
  static void ResetStatics();
};

}  // namespace Backend
