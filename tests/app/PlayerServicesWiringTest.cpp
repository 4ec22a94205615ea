#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/PlayerServicesWiring.h"
#include "core/Ports.h"
#include "core/shell/ShellContent.h"
#include "platform/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/AnalyticsCollection.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/storage/DataFolder.h"
#include "player_services/AnalyticsController.h"
#include "player_services/ReviewController.h"
#include "progression/research/ILocalNotifications.h"
#include "progression/research/ResearchController.h"
#include "support/PartWiring.h"
#include "support/TemporaryFolder.h"

namespace {

struct RecordingDisplay : Platform::INotificationDisplay {
  void Show(const std::string&, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

// The game's research notifications go to the desktop service in the data folder:
// one that came due while the game was closed is shown when the game starts, one
// scheduled during the run in the first frame after its time. The analytics
// start-up and the review prompt are the real ones.
TEST(PlayerServicesWiring, NotificationsAreShownWhenTheyComeDue) {
  const TestSupport::TemporaryFolder folder;
  Platform::DataFolder::Set(folder.Path());
  auto now = Platform::DateTime::FromUnixSeconds(1'750'000'000);
  Platform::WallClock::Set([&now] { return now; });
  {
    Platform::DesktopNotifications earlier(
        folder.Path() / Platform::DesktopNotifications::kFileName, nullptr);
    earlier.SendNotification({"Research Complete", "Research A complete!", "", "", now}, "x");
  }

  const auto display = std::make_shared<RecordingDisplay>();
  TestSupport::WirePart(
      [&display](App::GameWiring& wiring) { App::WirePlayerServices(wiring, display); });
  EXPECT_EQ(display->shown, std::vector<std::string>{"Research A complete!"});

  auto& notifications = Progression::ResearchController::Notifications();
  notifications.Setup();
  notifications.ScheduleNotification("B", 10);
  Platform::Engine::RunFrame(1.0 / 64);
  EXPECT_EQ(display->shown.size(), 1u);
  now = now.AddSeconds(10);
  Platform::Engine::RunFrame(1.0 / 64);
  EXPECT_EQ(display->shown,
            (std::vector<std::string>{"Research A complete!", "Research B complete!"}));

  EXPECT_NE(
      dynamic_cast<PlayerServices::AnalyticsController*>(Core::Ports::Current().analytics.get()),
      nullptr);
  EXPECT_NE(
      dynamic_cast<PlayerServices::ReviewController*>(Core::ShellContent::ReviewPrompt().get()),
      nullptr);
}

// Each value the consent flow gives the collection switch is a line of the analytics
// file in the data folder; nothing is written before the first.
TEST(PlayerServicesWiring, TheCollectionSwitchIsWrittenToTheAnalyticsFile) {
  const TestSupport::TemporaryFolder folder;
  Platform::DataFolder::Set(folder.Path());
  TestSupport::WirePart([](App::GameWiring& wiring) { App::WirePlayerServices(wiring, nullptr); });
  const auto file = folder.Path() / Platform::AnalyticsService::kFileName;
  EXPECT_FALSE(std::filesystem::exists(file));

  Platform::AnalyticsCollection::SetEnabled(true);
  Platform::AnalyticsCollection::SetEnabled(false);
  std::vector<bool> written;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const auto record = nlohmann::json::parse(line);
    EXPECT_TRUE(record.at("Time").is_string()) << line;
    written.push_back(record.at("Collection").get<bool>());
  }
  EXPECT_EQ(written, (std::vector<bool>{true, false}));
}

}  // namespace
