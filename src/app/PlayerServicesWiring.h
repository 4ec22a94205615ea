#pragma once

#include <memory>

#include "app/GameWiring.h"
#include "platform/services/DesktopNotifications.h"

namespace App {

// Connects the game to the desktop's stand-ins for the phone's services and fills
// their part of `wiring`: the research notifications (kept in the data folder and
// shown on the desktop through `display`, or only logged when it is null), the
// analytics start-up and the store review prompt (recorded in the data folder's
// review.jsonl). Notifications that came due while the game was closed are shown now,
// once; those still to come are checked every frame.
void WirePlayerServices(GameWiring& wiring,
                        std::shared_ptr<Platform::INotificationDisplay> display);

// The desktop's notification display for a run: none in headless runs.
std::shared_ptr<Platform::INotificationDisplay> DesktopNotificationDisplay(bool headless);

}  // namespace App
