/*
 * Builds the calendar panel and runs it from offer to claim. The template lays out ten tiles and a
 * button; each tile fills itself from the calendar when enabled, and Setup() then ticks the days
 * before the offered one. A claim hands the offered day to the controller and returns the panel to
 * the pool. Enabling and disabling mirror each other, so that a reused panel starts without
 * leftovers from its last showing.
 */
#include "player_services/daily_reward/DailyRewardPrefab.h"

#include <string>

#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widgets.h"
#include "player_services/daily_reward/DailyRewardController.h"
#include "player_services/daily_reward/DailyRewardTextController.h"

namespace PlayerServices {
namespace {

using Core::TopLeft;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// The sizes depend on each other: two tiles and a gap make 2 * 430 + 20 = 880, the panel's 960
// less a margin of 40 on both sides. Five rows and four gaps make 5 * 190 + 4 * 20 = 1030, so
// tiles starting at 150 end at 1180, above the button at 1300.
constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1480;
constexpr float kTileWidth = 430;
constexpr float kTileHeight = 190;
constexpr float kGap = 20;

// Builds one tile and hands its parts to the component. Only the day number and the two possible
// pictures are fixed here; the texts and the picture in use are chosen in OnEnable().
SingleDailyRewardPrefab* BuildTile(GameObject* parent, int day, float x, float y) {
  Platform::Image* back =
      Widgets::MakePanel(parent, "Day" + std::to_string(day), "ui/panel_dark", Palette::Panel);
  back->raycastTarget = false;
  GameObject* tile = back->gameObject();
  TopLeft(tile, x, y, kTileWidth, kTileHeight);
  auto* prefab = tile->AddComponent<SingleDailyRewardPrefab>();
  prefab->day = day;
  prefab->gemRewardImage = Platform::Sprites::Get("pickup/gem");
  prefab->managerRewardImage = Platform::Sprites::Get("icon/star");

  Label* dayLabel =
      Core::FittedText(tile, "Day", 40, Palette::Cyan, HorizontalAlignment::Left, true);
  TopLeft(dayLabel->gameObject(), 20, 12, 300, 60);
  prefab->dayText = dayLabel;
  Platform::Image* image = Widgets::MakeImage(tile, "Image", Platform::Sprite{});
  image->preserveAspect = true;
  image->raycastTarget = false;
  TopLeft(image->gameObject(), 20, 78, 96, 96);
  prefab->rewardImage = image;
  Label* reward = Core::FittedText(tile, "Reward", 40, Palette::Text, HorizontalAlignment::Left);
  TopLeft(reward->gameObject(), 130, 84, 285, 86);
  prefab->rewardText = reward;
  Platform::Image* tick =
      Widgets::MakeImage(tile, "Tick", Platform::Sprites::Get("icon/check"), Palette::Green);
  tick->raycastTarget = false;
  // Starts at 430 - 78 = 352, to the right of the day label, which ends at 320, and leaves 16 to
  // the tile's edge.
  TopLeft(tick->gameObject(), kTileWidth - 78, 12, 62, 62);
  prefab->redeemedCheckbox = tick->gameObject();
  return prefab;
}

void BuildPanel(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, kPanelWidth, kPanelHeight,
                                       Platform::Color{0, 0, 0, 170}, Palette::Gold.Faded(0.6f));
  auto* prefab = root.AddComponent<DailyRewardPrefab>();
  Label* title = Core::Text(panel, "Title", "Daily reward", 64, Palette::Gold,
                            HorizontalAlignment::Center, true);
  TopLeft(title->gameObject(), 40, 30, 880, 100);
  GameObject* days = Widgets::MakeNode(panel, "Days");
  TopLeft(days, 40, 150, 880, 5 * kTileHeight + 4 * kGap);
  // Fills row by row, two to a row. For i = 5 the column is 1 and the row 2, so day 6 sits at x =
  // 450, y = 420.
  for (int i = 0; i < 10; ++i) {
    const float x = (i % 2) * (kTileWidth + kGap);
    const float y = static_cast<float>(i / 2) * (kTileHeight + kGap);
    prefab->rewardDays[static_cast<std::size_t>(i)] = BuildTile(days, i + 1, x, y);
  }
  Platform::Button* claim = Widgets::MakeButton(panel, "Claim", "Claim", Palette::Green, 58);
  TopLeft(claim->gameObject(), 240, 1300, 480, 140);
  prefab->claimButton = claim;
}

}  // namespace

// Looks its reward up by the day number through GetDay(), the same table the offer comes from, so
// tile and claim agree.
void SingleDailyRewardPrefab::OnEnable() {
  // A pooled tile may still carry the tick of its last showing; Setup() sets it again where it is
  // due.
  if (redeemedCheckbox != nullptr) redeemedCheckbox->SetActive(false);
  const PlayerServices::DailyRewardModel& model = DailyRewardController::GetDay(day);
  dailyRewardModel = model;
  if (dayText != nullptr) dayText->SetText(DailyRewardTextController::GetDayText(model.Day));
  // The reward the claim pays.
  const bool gems = model.RewardType == PlayerServices::RewardType::GemReward;
  if (rewardText != nullptr) {
    rewardText->SetText(DailyRewardTextController::ForTile(
        gems ? DailyRewardTextController::GetGemReward(model.GemRewardAmount)
             : DailyRewardTextController::GetManagerReward(model.ManagerStarLevel)));
  }
  if (rewardImage != nullptr) {
    rewardImage->SetSprite(gems ? gemRewardImage : managerRewardImage);
    // Set for both kinds of reward, so a colour from an earlier showing cannot remain.
    rewardImage->color = gems ? Platform::Colors::White : Palette::Gold;
  }
}

// Emptying the model also makes Setup() pass over this tile until it is enabled again.
void SingleDailyRewardPrefab::OnDisable() {
  dailyRewardModel.reset();
  if (dayText != nullptr) dayText->SetText("");
  if (rewardText != nullptr) rewardText->SetText("");
  if (rewardImage != nullptr) rewardImage->SetSprite(Platform::Sprite{});
}

void SingleDailyRewardPrefab::SetRedeemed() {
  if (redeemedCheckbox != nullptr) redeemedCheckbox->SetActive(true);
}

const Platform::Prefab& DailyRewardPrefab::Template() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const Platform::Prefab prefab("DailyReward", &BuildPanel);
  return prefab;
}

void DailyRewardPrefab::OnEnable() {
  if (claimButton != nullptr)
    onClaim_ = claimButton->onClick.Subscribe([this] { ClaimDailyReward(); });
}

void DailyRewardPrefab::OnDisable() {
  // Paired with the subscription in OnEnable(), so a panel shown again does not claim twice on one
  // tap.
  onClaim_.Reset();
  currentDay.reset();
}

// Must run after the tiles are enabled, since it reads the models they load then. An offer of day
// 4 ticks days 1 to 3 and leaves day 4 open; an offer of day 1 ticks none.
void DailyRewardPrefab::Setup(const PlayerServices::DailyRewardModel& offered) {
  currentDay = offered;
  for (SingleDailyRewardPrefab* tile : rewardDays) {
    if (tile != nullptr && tile->dailyRewardModel && tile->dailyRewardModel->Day < offered.Day) {
      tile->SetRedeemed();
    }
  }
}

void DailyRewardPrefab::ClaimDailyReward() {
  // Once OnDisable() has emptied the offer, a further call stops here and pays nothing.
  if (!currentDay) return;
  // A copy, because the controller takes it by reference and must not depend on currentDay staying
  // set during the call.
  const PlayerServices::DailyRewardModel offered = *currentDay;
  if (DailyRewardController::Instance != nullptr) {
    DailyRewardController::Instance->RedeemDailyReward(offered);
  }
  // Closes even when there is no controller to pay, since the panel has no other way out.
  Platform::ObjectPool::Despawn(gameObject());
}

}  // namespace PlayerServices
