/*
 * Builds the player services on files in the data folder and hands them to the game through
 * `wiring`. The folder is looked up once at the start, so it must be chosen before
 * WirePlayerServices is called. After that, a system run in each frame's update and a listener for
 * the consent switch keep two of the services working.
 */
#include "app/PlayerServicesWiring.h"

#include <utility>

#include "platform/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/AnalyticsCollection.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DbusNotificationDisplay.h"
#include "platform/storage/DataFolder.h"
#include "player_services/AnalyticsController.h"
#include "player_services/LocalNotificationsController.h"
#include "player_services/ReviewController.h"

namespace App {

void WirePlayerServices(GameWiring& wiring,
                        std::shared_ptr<Platform::INotificationDisplay> display) {
  const auto folder = Platform::DataFolder::Get();
  auto notifications = std::make_shared<Platform::DesktopNotifications>(
      folder / Platform::DesktopNotifications::kFileName, std::move(display));
  notifications->ShowDue(Platform::DateTime::UtcNow());
  wiring.progression.notifications =
      std::make_shared<PlayerServices::LocalNotificationsController>(notifications);
  // The lambda holds its own shared pointer, so the notifications live as long as this system
  // does, whatever becomes of `wiring`.
  Platform::Engine::AddSystem(Platform::FramePhase::Update, [notifications] {
    notifications->ShowDue(Platform::DateTime::UtcNow());
  });

  // The consent flow's collection switch goes to the service, which writes each value
  // to its file in the data folder.
  const auto analytics =
      std::make_shared<Platform::AnalyticsService>(folder / Platform::AnalyticsService::kFileName);
  Platform::AnalyticsCollection::SetListener(
      [analytics](bool enabled) { analytics->SetAnalyticsCollectionEnabled(enabled); });
  wiring.core.analytics = std::make_shared<PlayerServices::AnalyticsController>(analytics);
  // Set on the class itself, because the controller made below is given no arguments.
  PlayerServices::ReviewController::reviewManager =
      std::make_shared<Platform::ReviewService>(folder / Platform::ReviewService::kFileName);
  wiring.core.reviewPrompt = std::make_shared<PlayerServices::ReviewController>();
}

std::shared_ptr<Platform::INotificationDisplay> DesktopNotificationDisplay(bool headless) {
  if (headless) return nullptr;
  return std::make_shared<Platform::DbusNotificationDisplay>();
}

}  // namespace App
