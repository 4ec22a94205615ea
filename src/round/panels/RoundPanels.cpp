/*
 * Builds the round-over and tier-promotion panels in code and hands them out as templates for the
 * pool. Each builder makes a modal panel, adds the panel's behaviour to the root and points the
 * behaviour's fields at the widgets it will fill or listen to. Offsets are counted from the
 * panel's top left corner in fixed units, so changing a panel's size means working out the offsets
 * inside it again.
 */
#include "round/panels/RoundPanels.h"

#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "round/panels/RoundOverPrefab.h"
#include "round/panels/TierPromotionPrefab.h"

namespace Round {

namespace {

using Core::ModalPanel;
using Core::TopLeft;
using Platform::Button;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Sprites;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// Makes an empty one-line label 840 wide at x 40, which is centred only on a panel 920 wide (40 +
// 840 + 40). On a panel of another width the caller has to place it again with TopLeft.
Label* Line(GameObject* panel, const char* name, float y, float height, float fontSize,
            Platform::Color color, bool bold = false) {
  Label* label = Core::Text(panel, name, "", fontSize, color, HorizontalAlignment::Center, bold);
  label->style.wrap = false;
  TopLeft(label->gameObject(), 40, y, 840, height);
  return label;
}

void BuildRoundOver(GameObject& root) {
  GameObject* panel =
      ModalPanel(root, 920, 1300, Platform::Color{0, 0, 0, 150}, Palette::Red.Faded(0.6f));
  auto* prefab = root.AddComponent<RoundOverPrefab>();

  Image* reactor = Widgets::MakeImage(panel, "Reactor", Sprites::Get("reactor/dead"));
  reactor->preserveAspect = true;
  reactor->raycastTarget = false;
  TopLeft(reactor->gameObject(), 340, 40, 240, 240);
  prefab->reactorImage = reactor;
  Label* title = Line(panel, "Title", 290, 110, 84, Palette::Red, true);
  // Line() turns wrapping off, so a title too wide for the line has to shrink, from 84 down to 40
  // at the least. The text set here is a preset that the quit title can replace.
  title->style.autoSize = true;
  title->style.autoSizeMin = 40;
  title->style.autoSizeMax = 84;
  title->SetText(RoundOverPrefab::kMeltdownTitle);
  prefab->title = title;

  prefab->timeSurvivedText = Line(panel, "TimeSurvived", 420, 80, 46, Palette::Text);
  Label* earnedCaption = Line(panel, "EarnedCaption", 520, 60, 36, Palette::TextDim);
  earnedCaption->SetText("Credits earned");
  prefab->creditsEarnedText = Line(panel, "CreditsEarned", 580, 110, 76, Palette::Gold, true);

  Button* bonus =
      Widgets::MakeButton(panel, "CreditBonus", "x1.5 round bonus granted", Palette::DarkGold, 38);
  TopLeft(bonus->gameObject(), 160, 705, 600, 96);
  prefab->watchCreditBonusAd = bonus;

  // The two buttons fill the width with equal margins: 60 + 380 + 40 + 380 + 60 = 920.
  Button* home = Widgets::MakeButton(panel, "Home", "Home", Palette::Slate, 54);
  TopLeft(home->gameObject(), 60, 850, 380, 150);
  prefab->homeButton = home;
  Button* retry = Widgets::MakeButton(panel, "Retry", "Retry", Palette::Green, 54);
  TopLeft(retry->gameObject(), 480, 850, 380, 150);
  prefab->retryButton = retry;

  Image* autoRow = Widgets::MakePanel(panel, "AutoPlay", "ui/panel_dark", Palette::Background);
  TopLeft(autoRow->gameObject(), 60, 1040, 800, 120);
  Label* caption = Core::Text(autoRow->gameObject(), "Caption", "Auto-play: 1 <sprite=16> a round",
                              38, Palette::Text, HorizontalAlignment::Left);
  caption->style.wrap = false;
  TopLeft(caption->gameObject(), 30, 0, 560, 120);
  Platform::Toggle* toggle = Widgets::MakeToggle(autoRow->gameObject(), "Toggle");
  TopLeft(toggle->gameObject(), 620, 20, 150, 80);
  prefab->autoPlay = toggle;
  prefab->autoStartCooldown = Line(panel, "AutoStartCountdown", 1180, 80, 44, Palette::Cyan);
}

void BuildTierPromotion(GameObject& root) {
  GameObject* panel = ModalPanel(root, 860, 900, Platform::Color{0, 0, 0, 120}, Palette::Violet);
  auto* prefab = root.AddComponent<TierPromotionPrefab>();

  // The glow and the gem share the centre (430, 210): 250 + 180 and 290 + 140 across, 30 + 180 and
  // 70 + 140 down. Move or resize them together.
  Image* glow =
      Widgets::MakeImage(panel, "Glow", Sprites::Get("ui/circle"), Palette::Violet.Faded(0.25f));
  glow->raycastTarget = false;
  TopLeft(glow->gameObject(), 250, 30, 360, 360);
  Image* gem = Widgets::MakeImage(panel, "Gem", Sprites::Get("pickup/gem"));
  gem->preserveAspect = true;
  gem->raycastTarget = false;
  TopLeft(gem->gameObject(), 290, 70, 280, 280);
  Label* title = Line(panel, "Title", 400, 90, 56, Palette::Cyan, true);
  title->SetText("Promotion!");
  // This panel is 860 wide, so at Line()'s x of 40 the label would end at 880, past the edge. At x
  // 10 it is centred (10 + 840 + 10); the tier and reward labels are moved for the same reason.
  TopLeft(title->gameObject(), 10, 400, 840, 90);
  prefab->tierPromotionText = Line(panel, "Tier", 500, 110, 72, Palette::Text, true);
  TopLeft(prefab->tierPromotionText->gameObject(), 10, 500, 840, 110);
  prefab->tierReward = Line(panel, "Reward", 620, 90, 56, Palette::Violet, true);
  TopLeft(prefab->tierReward->gameObject(), 10, 620, 840, 90);
  Button* collect = Widgets::MakeButton(panel, "Collect", "Collect", Palette::Violet, 54);
  TopLeft(collect->gameObject(), 230, 740, 400, 130);
  prefab->collectButton = collect;
}

}  // namespace

const Platform::Prefab& RoundOverTemplate() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid and callers share one template.
  static const Platform::Prefab prefab("RoundOver", &BuildRoundOver);
  return prefab;
}

const Platform::Prefab& TierPromotionTemplate() {
  static const Platform::Prefab prefab("TierPromotion", &BuildTierPromotion);
  return prefab;
}

}  // namespace Round
