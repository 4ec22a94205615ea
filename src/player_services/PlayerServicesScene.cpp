/*
 * Creates the ad, daily-reward and consent controllers and the three gem widgets, then ties them
 * together. The shell and the daily offer's controller get pointers to their widgets, while the
 * round-over bonus and the consent panel are reached through process-wide hooks set here.
 */
#include "player_services/PlayerServicesScene.h"

#include "core/shell/GameController.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "player_services/ads/WatchGemReward.h"
#include "player_services/ads/_AdController.h"
#include "player_services/ads/_DailyAdRewardController.h"
#include "player_services/consent/ConsentPrefab.h"
#include "player_services/consent/_ConsentController.h"
#include "player_services/daily_reward/_DailyRewardController.h"
#include "progression/menu/ConsentPanelOpener.h"
#include "round/panels/RoundOverPrefab.h"

namespace Assets::QuorvaneStudioBoilerPlate::PlayerServices {
namespace {

using Ads::_AdController;
using Ads::_DailyAdRewardController;
using Ads::UI::DailyGemReward;
using Ads::UI::WatchGemReward;
using Assets::Scripts::UI::ConsentPanelOpener;
using Assets::Scripts::UI::Layout::TopLeft;
using Consent::Scripts::_ConsentController;
using DailyReward::_DailyRewardController;

}  // namespace

void BuildPlayerServices(Platform::GameObject* canvas, Platform::GameObject* landingPage,
                         Platform::GameObject* roundView, Controllers::GameController* shell) {
  _AdController::EnsureCreated();
  // The hook is static and captures nothing, so it does not depend on this scene's objects;
  // building the scene again simply replaces it.
  Assets::Scripts::UI::RoundOver::RoundOverPrefab::giveRoundOverReward = [] {
    _AdController::GiveRoundOverReward();
  };

  // The gem offers start hidden; the controllers show them.
  WatchGemReward* menuGems = WatchGemReward::Make(landingPage, "GemReward");
  // 220 x 230 is the size that RewardOfferWidget::Build lays its parts out for. On the landing
  // page this offer ends at 40 + 220 = 260, clear of the daily one at 820.
  TopLeft(menuGems->gameObject(), 40, 190, 220, 230);
  WatchGemReward* roundGems = WatchGemReward::Make(roundView, "GemReward");
  TopLeft(roundGems->gameObject(), 16, 700, 220, 230);
  DailyGemReward* dailyGems = DailyGemReward::Make(landingPage, "DailyGemReward");
  TopLeft(dailyGems->gameObject(), 820, 300, 220, 230);
  for (Platform::GameObject* widget :
       {menuGems->gameObject(), roundGems->gameObject(), dailyGems->gameObject()}) {
    widget->SetActive(false);
  }
  // Without a shell the two offers are still built, but stay hidden as far as this function goes.
  if (shell != nullptr) {
    shell->watchmainMenuGemReward = menuGems;
    shell->watchInRoundGemReward = roundGems;
  }
  auto* daily = Platform::GameObject::Create("DailyAdRewardController")
                    ->AddComponent<_DailyAdRewardController>();
  daily->dailyGemReward = dailyGems;

  Platform::GameObject::Create("DailyRewardController")->AddComponent<_DailyRewardController>();

  // The consent panel goes above every pop-up.
  auto* consent =
      Platform::GameObject::Create("ConsentController")->AddComponent<_ConsentController>();
  consent->consentCavnas = Platform::Widgets::MakeNode(canvas, "ConsentCanvas");
  // Looks the controller up at each call instead of capturing it. The result is true only when a
  // controller exists and ShowConsent returns a panel.
  ConsentPanelOpener::SetOpener([] {
    return _ConsentController::Instance != nullptr &&
           _ConsentController::Instance->ShowConsent() != nullptr;
  });
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::PlayerServices
