/*
 * Creates the scene objects for ads, gem offers, daily rewards and consent, and wires them to each
 * other and to the shell. The ad controller comes first and outlives the scene, while the widgets
 * belong to the pages they are built under. The consent node comes last because drawing follows
 * sibling order. Afterwards the consent panel is reached through its controller's static instance.
 */
#include "player_services/PlayerServicesScene.h"

#include "core/shell/GameController.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "player_services/ads/AdController.h"
#include "player_services/ads/DailyAdRewardController.h"
#include "player_services/ads/WatchGemReward.h"
#include "player_services/consent/ConsentController.h"
#include "player_services/consent/ConsentPrefab.h"
#include "player_services/daily_reward/DailyRewardController.h"
#include "round/panels/RoundOverPrefab.h"

namespace PlayerServices {
namespace {

using Core::TopLeft;

}  // namespace

void BuildPlayerServices(Platform::GameObject* canvas, Platform::GameObject* landingPage,
                         Platform::GameObject* roundView, Core::GameController* shell) {
  // Returns the existing controller when an earlier scene already made one, so rebuilding the
  // scene does not add a second.
  AdController::EnsureCreated();
  // The hook captures nothing, so it holds no pointer into this scene and a later build can simply
  // assign it again.
  Round::RoundOverPrefab::giveRoundOverReward = [] { AdController::GiveRoundOverReward(); };

  // The gem offers start hidden; the controllers show them.
  WatchGemReward* menuGems = WatchGemReward::Make(landingPage, "GemReward");
  TopLeft(menuGems->gameObject(), 40, 190, 220, 230);
  WatchGemReward* roundGems = WatchGemReward::Make(roundView, "GemReward");
  TopLeft(roundGems->gameObject(), 16, 700, 220, 230);
  DailyGemReward* dailyGems = DailyGemReward::Make(landingPage, "DailyGemReward");
  TopLeft(dailyGems->gameObject(), 820, 300, 220, 230);
  for (Platform::GameObject* widget :
       {menuGems->gameObject(), roundGems->gameObject(), dailyGems->gameObject()}) {
    widget->SetActive(false);
  }
  // AdController reaches these two widgets through the shell, so without a shell it has no way to
  // show them.
  if (shell != nullptr) {
    shell->watchmainMenuGemReward = menuGems;
    shell->watchInRoundGemReward = roundGems;
  }
  auto* daily = Platform::GameObject::Create("DailyAdRewardController")
                    ->AddComponent<DailyAdRewardController>();
  daily->dailyGemReward = dailyGems;

  Platform::GameObject::Create("DailyRewardController")->AddComponent<DailyRewardController>();

  // The consent panel goes above every pop-up.
  auto* consent =
      Platform::GameObject::Create("ConsentController")->AddComponent<ConsentController>();
  consent->consentCavnas = Platform::Widgets::MakeNode(canvas, "ConsentCanvas");
}

// False both when no controller exists and when ShowConsent returns null; the null check must stay
// first, as it guards the call.
bool OpenConsentPanel() {
  return ConsentController::Instance != nullptr &&
         ConsentController::Instance->ShowConsent() != nullptr;
}

}  // namespace PlayerServices
