/*
 * Builds the rows of the upgrades page and buys one credit level per tap. BuildPage makes a
 * scrolling list and calls Build for each type in PageOrder; Build assembles a row while it is
 * inactive and then activates it, so OnEnable finds the type and the parts in place. OnEnable
 * draws the line from UpgradeDataController and OnDisable blanks it, so each showing starts from
 * the current levels. In between, purchases, credit changes and events refresh it, with
 * ShowFinished drawing a line at its cap.
 */
#include "progression/upgrades/CreditUpgradePrefab.h"

#include <string>

#include "core/events/EventsController.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextSizeGroup.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeDataController.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"
#include "progression/upgrades/UpgradeTypeNames.h"

namespace Progression {
namespace {

using Core::EventsController;
using UpgradeKind = Calculators::UpgradeType;
using Platform::Widgets;

}  // namespace

// Holds 19 lines, built once on the first call. A position here is not an UpgradeType value, and a
// type left out of the list gets no row on the page.
const std::vector<UpgradeKind>& CreditUpgradePrefab::PageOrder() {
  static const std::vector<UpgradeKind> order = {
      UpgradeKind::Health,
      UpgradeKind::Defense,
      UpgradeKind::RunSpeed,
      UpgradeKind::CoolingAmount,
      UpgradeKind::HealthRegen,
      UpgradeKind::PersonnelCount,
      UpgradeKind::CriticalChance,
      UpgradeKind::CriticalDamage,
      UpgradeKind::DodgeChance,
      UpgradeKind::DodgeTime,
      UpgradeKind::DodgeCoolDown,
      UpgradeKind::SpeedChance,
      UpgradeKind::SpeedTime,
      UpgradeKind::SpeedCoolDown,
      UpgradeKind::SlowRadGrowthRate,
      UpgradeKind::SlowHeatGrowthRate,
      UpgradeKind::IncreaseMaxReactorHeat,
      UpgradeKind::IncreaseMoneyGrowthRate,
      UpgradeKind::IncreaseCreditGrowthRate,
  };
  return order;
}

CreditUpgradePrefab* CreditUpgradePrefab::Build(Platform::GameObject* parent,
                                                UpgradeKind upgradeType) {
  // Named after the enumerator, so that tests and scripts find the line.
  Platform::Image* row = Widgets::MakePanel(parent, std::string(UpgradeTypeName(upgradeType)),
                                            "ui/panel", Platform::Palette::PanelLight);
  Platform::GameObject* o = row->gameObject();
  // Wired before it is shown.
  o->SetActive(false);
  Widgets::RectOf(o)->Place({0.5f, 0}, {0, 100}, {1000, 200});
  row->raycastTarget = false;

  Platform::Image* icon = Widgets::MakeImage(o, "Icon", Platform::Sprites::Get("FallBack"));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  // 150 by 150 units, with 25 left over at both ends of the 200-unit height.
  Widgets::RectOf(icon->gameObject())->SetEdges({0, 0}, {0, 0}, {24, 25}, {174, 175});

  // BuildPage's text size group looks for this child name, so a label renamed here would drop out
  // of the shared size.
  Platform::Label* name = Core::FittedText(o, "Name", 46, Platform::Palette::Text);
  name->style.bold = true;
  // In a 1000-unit row the text runs from 196 to 600 and stops 16 short of Info, which starts at
  // 616.
  Widgets::RectOf(name->gameObject())->SetEdges({0, 0}, {1, 0}, {196, 30}, {-400, 100});
  Platform::Label* effect = Core::FittedText(o, "Effect", 40, Platform::Palette::Cyan);
  Widgets::RectOf(effect->gameObject())->SetEdges({0, 0}, {1, 0}, {196, 104}, {-400, 170});

  Platform::Button* info =
      Widgets::MakeIconButton(o, "Info", "icon/info", Platform::Palette::Slate);
  // Both anchors sit at mid-height, so -45 to 45 gives a 90-unit button centred on the row
  // whatever the row's height.
  Widgets::RectOf(info->gameObject())->SetEdges({1, 0.5f}, {1, 0.5f}, {-384, -45}, {-294, 45});

  Platform::Image* buyLook = Widgets::MakePanel(o, "Buy", "ui/button", Platform::Palette::Teal);
  Widgets::RectOf(buyLook->gameObject())->SetEdges({1, 0}, {1, 1}, {-274, 40}, {-24, -40});
  Platform::Button* buy = buyLook->gameObject()->AddComponent<Platform::Button>();
  buy->targetGraphic = buyLook;
  // Not affordable: a dark, clearly switched-off look.
  buy->disabledColor = Platform::Color{110, 110, 110, 255};
  Platform::Label* cost =
      Core::FittedText(buyLook->gameObject(), "Cost", 40, Platform::Palette::Text);
  cost->style.bold = true;
  cost->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(cost->gameObject())->Stretch(12, 4, 12, 10);

  Platform::Image* canBuy = Widgets::MakeImage(o, "CanBuy", Platform::Sprites::Get("ui/circle"),
                                               Platform::Palette::Green);
  canBuy->raycastTarget = false;
  // In a 1000-unit row the dot is centred at 727, 39, which puts it on the corner of Buy at 726,
  // 40.
  Widgets::RectOf(canBuy->gameObject())->SetEdges({1, 0}, {1, 0}, {-290, 22}, {-256, 56});

  CreditUpgradePrefab* button = o->AddComponent<CreditUpgradePrefab>();
  // OnEnable reads the type and all the parts, so they are set while the row is inactive. Under an
  // active parent, setting them after SetActive(true) would draw the row as PersonnelCount and
  // leave its buttons unwired.
  button->UpgradeType = upgradeType;
  button->upgradeName = name;
  button->currentEffect = effect;
  button->costForNextLevel = cost;
  button->upgradeImage = icon;
  button->canBuyAlert = canBuy->gameObject();
  button->explanationButton = info;
  button->buyButton = buy;
  o->SetActive(true);
  return button;
}

std::vector<CreditUpgradePrefab*> CreditUpgradePrefab::BuildPage(Platform::GameObject* parent) {
  Platform::ScrollList* list = Widgets::MakeScrollList(parent, "UpgradeList");
  Platform::GameObject* content = list->content->gameObject();
  // Every upgrade name of the page at one size.
  content->AddComponent<Platform::TextSizeGroup>()->memberName = "Name";
  // 19 rows of 200, 18 gaps of 20 and 20 at both ends make 4200 units to scroll through, as long
  // as the rows keep their height.
  if (auto* layout = content->GetComponent<Platform::LayoutGroup>()) {
    layout->paddingTop = 20;
    layout->paddingBottom = 20;
    layout->paddingLeft = 40;
    layout->paddingRight = 40;
    layout->spacing = 20;
  }
  std::vector<CreditUpgradePrefab*> buttons;
  for (UpgradeKind type : PageOrder()) buttons.push_back(Build(content, type));
  return buttons;
}

void CreditUpgradePrefab::OnEnable() {
  // Subscribed before the cap test below, so a finished line also hears a restart or a finished
  // research and redraws its effect.
  subscriptions_.push_back(EventsController::RoundRestarted.Subscribe([this] { RefreshTexts(); }));
  subscriptions_.push_back(EventsController::CreditsChanged.Subscribe([this] { CheckCanBuy(); }));
  subscriptions_.push_back(
      EventsController::ResearchFinishedUpdateCreditUpgrades.Subscribe([this] { RefreshTexts(); }));

  if (upgradeName) upgradeName->SetText(UpgradeDataController::GetNameImage(UpgradeType));
  if (upgradeImage && ImageController::Instance) {
    upgradeImage->SetSprite(ImageController::Instance->GetUpgradeIcon(UpgradeType));
  }
  UpgradeDataController::SetupCreditCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
  // A finished line still explains its value.
  if (explanationButton) {
    explanationClick_ = explanationButton->onClick.Subscribe([this] { OpenExplanation(); });
  }

  if (UpgradeDataController::IsMaxLevel(UpgradeType)) {
    // The buy button is not wired for a line finished when the page opens.
    ShowFinished();
    return;
  }
  CheckCanBuy();
  if (buyButton) buyClick_ = buyButton->onClick.Subscribe([this] { Buy(); });
}

void CreditUpgradePrefab::OnDisable() {
  if (canBuyAlert) canBuyAlert->SetActive(false);
  subscriptions_.clear();
  buyClick_.Reset();
  explanationClick_.Reset();
  if (upgradeName) upgradeName->SetText("");
  if (currentEffect) currentEffect->SetText("");
  if (costForNextLevel) costForNextLevel->SetText("");
  // A default sprite stands in until OnEnable sets the icon again, which it does only when an
  // ImageController instance exists.
  if (upgradeImage) upgradeImage->SetSprite(Platform::Sprite{});
}

void CreditUpgradePrefab::RefreshTexts() {
  UpgradeDataController::SetupCreditCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
  // A finished line keeps saying so rather than showing a price that would be refused.
  if (UpgradeDataController::IsMaxLevel(UpgradeType)) ShowFinished();
}

// The cap is tested here as well because CreditsChanged calls this directly: without the test,
// gaining credits could switch the button of a finished line back on.
void CreditUpgradePrefab::CheckCanBuy() {
  const bool canBuy = UpgradeDataController::CanBuyCreditNextLevel(UpgradeType) &&
                      !UpgradeDataController::IsMaxLevel(UpgradeType);
  if (buyButton) buyButton->SetInteractable(canBuy);
  if (canBuyAlert) canBuyAlert->SetActive(canBuy);
}

// A refused purchase leaves the price and effect as they are. When a tap reaches the cap,
// CheckCanBuy runs first and ShowFinished then has the last word on the button, marker and cost.
// The click stays wired until OnDisable.
void CreditUpgradePrefab::Buy() {
  if (UpgradeDataController::BuyCreditNextLevel(UpgradeType)) {
    UpgradeDataController::SetupCreditCostAndEffect(UpgradeType, costForNextLevel, currentEffect);
    CheckCanBuy();
  }
  if (UpgradeDataController::IsMaxLevel(UpgradeType)) ShowFinished();
}

void CreditUpgradePrefab::ShowFinished() {
  UpgradeDataController::ShowFinished(buyButton, canBuyAlert, costForNextLevel);
}

// Passes false where the in-round buttons pass true for the same argument.
void CreditUpgradePrefab::OpenExplanation() {
  UpgradeExplanationOpener::Open(upgradeDetailsPrefab, UpgradeType, false);
}

}  // namespace Progression
