#pragma once

#include <memory>

#include "app/GameWiring.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HttpTransport.h"

namespace App {

// Where the game's backend is: the settings "backendUrl" and "backendTitleId",
// each overridden by $OVRELUX_BACKEND_URL and $OVRELUX_BACKEND_TITLE_ID when set.
// An empty URL means the hosted service, https://{titleId}.playfabapi.com. Throws
// Platform::SettingsError for a title id that is not letters and digits, or a URL
// that is neither https nor plain http to this machine.
Platform::BackendConfig ReadBackendConfig();

// Connects the game to its backend: makes the backend client over libcurl (or over
// the given transport, in tests) and fills the backend's part of `wiring`: the start
// scene's connection object and connect, the error log's route from the engine log,
// the save controller's cloud copy, and the online boards' scores (the round's, the
// rods' and the sale's cloud call).
void WireBackend(GameWiring& wiring);
void WireBackend(GameWiring& wiring, std::shared_ptr<Platform::IHttpTransport> transport,
                 Platform::BackendConfig config);

// At the end of a run, after the last save: gives the requests under way a few
// seconds to reach the backend, then stops the client.
void ShutdownBackend();

}  // namespace App
