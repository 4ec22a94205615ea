#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/loading/SceneController.h"
#include "core/models/AdDataModel.h"
#include "core/models/PlayerDailyReward.h"
#include "game/BackendGameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UI.h"
#include "player_services/ads/DailyAdRewardController.h"

namespace GameTests {
namespace {

using PlayerServices::DailyAdRewardController;
constexpr const char* kDailyOffer = "MainMenu/Pages/Landing/DailyGemReward";

bool Active(const char* path) {
  Platform::GameObject* object = Platform::UI::Find(path);
  return object != nullptr && object->activeInHierarchy();
}

// The daily gem offer follows the backend's clock: with the server an hour ahead of
// the device, the offer due two minutes after the first start is shown at once, and
// taking it makes it due a day after the server's time.
TEST_F(BackendGameTest, TheDailyGemOfferRunsOnTheServersClock) {
  StartGame(dataA.Path());
  ASSERT_TRUE(Backend::PlayFabLogin::IsConnectedToPlayfab());
  const Platform::DateTime serverNow = Platform::DateTime::UtcNow().AddSeconds(3600);
  server.Admin("SetServerTime", {{"Time", serverNow.ToIsoString()}});
  // The calendar waits for another day, so that nothing covers the menu.
  SaveGameController::savedGame->PlayerDailyReward->NextCheckTime =
      std::numeric_limits<std::int64_t>::max();
  EXPECT_FALSE(Active(kDailyOffer));

  // The next start of the main scene reads the server's time.
  Platform::SceneManager::LoadScene(Core::SceneController::mainGameScene);
  ASSERT_TRUE(FramesUntil([] { return Active(kDailyOffer); }, 20));
  ASSERT_NE(DailyAdRewardController::Instance, nullptr);
  EXPECT_GE(DailyAdRewardController::Instance->currentTime, serverNow);

  const double gems = SaveGameController::GetGems();
  ASSERT_TRUE(Platform::UI::Click(std::string(kDailyOffer) + "/Button"));
  Platform::Engine::RunFrame(kFrame);
  EXPECT_EQ(SaveGameController::GetGems(), gems + 25);
  EXPECT_FALSE(Active(kDailyOffer));
  const double ahead =
      SaveGameController::savedGame->AdDataModel->NextTimeToShowDailyReward.SecondsSince(serverNow);
  EXPECT_GE(ahead, 86400);
  EXPECT_LT(ahead, 86400 + 60);
}

}  // namespace
}  // namespace GameTests
