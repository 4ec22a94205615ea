/*
 * Builds the two gem offer widgets and runs their button. Both share one look and one click path:
 * WatchAd calls the subclass's Take, which asks AdController to grant the reward, and the widget
 * hides only when that succeeds. Gems supplies the number shown on the button, so a subclass
 * differs only in its reward.
 */
#include "player_services/ads/WatchGemReward.h"

#include "core/gems/GemController.h"
#include "core/text/GameTextController.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widgets.h"
#include "player_services/ads/AdController.h"

namespace PlayerServices {
namespace {

using Core::GameTextController;
using Core::GemController;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// T must derive from RewardOfferWidget, and the child names must match those Build and MakeButton
// give, since the results of Find are used unchecked. The pointers are set only after
// AddComponent; OnEnable checks both for null and skips what is not wired yet.
template <class T>
T* MakeWidget(Platform::GameObject* parent, const char* name, const char* title) {
  Platform::GameObject* root = RewardOfferWidget::Build(parent, name, title);
  auto* widget = root->AddComponent<T>();
  Platform::GameObject* button = root->Find("Button");
  widget->watchButton = button->GetComponent<Platform::Button>();
  widget->rewardText = button->Find("Text")->GetComponent<Platform::Label>();
  return widget;
}

}  // namespace

WatchGemReward* WatchGemReward::Make(Platform::GameObject* parent, const char* name) {
  return MakeWidget<WatchGemReward>(parent, name, "Free gems");
}

DailyGemReward* DailyGemReward::Make(Platform::GameObject* parent, const char* name) {
  return MakeWidget<DailyGemReward>(parent, name, "Daily gift");
}

Platform::GameObject* RewardOfferWidget::Build(Platform::GameObject* parent, const char* name,
                                               const char* title) {
  // 220 x 230 reference units: a caption over a button with the gems.
  Platform::Image* back = Widgets::MakePanel(parent, name, "ui/panel", Palette::Panel);
  Platform::GameObject* root = back->gameObject();
  Platform::Image* frame = Widgets::MakePanel(root, "Frame", "ui/frame", Palette::Violet);
  // Decoration only: the frame takes no pointer hits.
  frame->raycastTarget = false;
  Platform::Label* caption = Core::Text(root, "Title", title, 36, Palette::Text,
                                        Platform::HorizontalAlignment::Center, true);
  // A long caption shrinks from size 36 down to 20 to fit its 196 x 90 box.
  caption->style.autoSize = true;
  caption->style.autoSizeMin = 20;
  caption->style.autoSizeMax = 36;
  Core::TopLeft(caption->gameObject(), 12, 10, 196, 90);
  Platform::Button* button = Widgets::MakeButton(root, "Button", "", Palette::Violet, 44);
  // Ends at x 206 of 220 and y 216 of 230, which leaves 14 units at the right and at the bottom.
  Core::TopLeft(button->gameObject(), 14, 110, 192, 106);
  return root;
}

void RewardOfferWidget::OnEnable() {
  // Made anew at each enable and ended in OnDisable, so one click takes the offer once however
  // often the widget was hidden and shown.
  if (watchButton != nullptr) onWatch_ = watchButton->onClick.Subscribe([this] { WatchAd(); });
  if (rewardText != nullptr)
    rewardText->SetText(GameTextController::GetGemCost(static_cast<float>(Gems())));
}

void RewardOfferWidget::OnDisable() {
  onWatch_.Reset();
  if (rewardText != nullptr) rewardText->SetText("");
}

void RewardOfferWidget::WatchAd() {
  if (Take()) gameObject()->SetActive(false);
}

bool WatchGemReward::Take() {
  // Without a controller nothing is granted and the widget stays up.
  return AdController::Instance != nullptr && AdController::Instance->WatchGemRewardAd();
}

double WatchGemReward::Gems() const { return AdController::kGemReward; }

bool DailyGemReward::Take() {
  return AdController::Instance != nullptr && AdController::Instance->WatchDailyGemAd();
}

// The qualified name is GemController's gem amount, not this class of the same name.
double DailyGemReward::Gems() const { return GemController::DailyGemReward; }

}  // namespace PlayerServices
